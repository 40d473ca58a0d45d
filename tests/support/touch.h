// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger on a widget, as a touch screen sends it.
#include <QtTest>

namespace touch {

inline QPointingDevice *screen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// A finger drawn up the middle of `view`, from near its bottom to near its top.
inline void swipeUp(QWidget *view)
{
    const int x = view->width() / 2;
    QTest::touchEvent(view, screen()).press(0, QPoint(x, view->height() - 10), view);
    for (int y = view->height() - 20; y > 10; y -= 10) {
        QTest::qWait(10);
        QTest::touchEvent(view, screen()).move(0, QPoint(x, y), view);
    }
    QTest::touchEvent(view, screen()).release(0, QPoint(x, 10), view);
}

inline void tap(QWidget *view, QPoint at)
{
    QTest::touchEvent(view, screen()).press(0, at, view);
    QTest::touchEvent(view, screen()).release(0, at, view);
}

} // namespace touch
