// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placement under a real window manager (run by e2e/under_wm.sh): the game's
// own start-up puts the registration screen where CenterForm puts it with the
// main window's frame as the window manager draws it, before it is first
// painted, and never moves it after that.
#include <QMdiSubWindow>
#include <QtTest>

#include "app/startup.h"
#include "shell/twips.h"
#include "workdir.h"

namespace {

// What happens to a widget, in order: moves (with the new position) and paints.
struct EventLog : QObject {
    QStringList events;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Move)
            events << QString("move %1,%2").arg(static_cast<QMoveEvent *>(e)->pos().x()).arg(static_cast<QMoveEvent *>(e)->pos().y());
        else if (e->type() == QEvent::Paint)
            events << "paint";
        return false;
    }
};

QPoint centred(QWidget *main, QWidget *child)
{
    const QSize p = main->frameGeometry().size(), c = child->frameGeometry().size();
    return centeredPosition(p.width() * 15.0f, p.height() * 15.0f, c.width() * 15.0f, c.height() * 15.0f);
}

} // namespace

class TstPlacement : public QObject {
    Q_OBJECT
private slots:
    void registrationAtStartUp()
    {
        WorkDir wd;
        const auto game = startGame();
        QMdiSubWindow *reg = game->main->screens().window(ScreenId::Reg);
        EventLog log;
        reg->installEventFilter(&log);
        QTRY_VERIFY(log.events.contains("paint"));
        QTest::qWait(1000); // whatever the window manager still has to say
        const QMargins frame = frameMargins(game->main.get());
        qInfo("window manager frame: %d %d %d %d; events: %s", frame.left(), frame.top(), frame.right(),
              frame.bottom(), qPrintable(log.events.join(", ")));
        QVERIFY2(frame.top() > 0, "no window manager frame: run under e2e/under_wm.sh");
        const QPoint expected = centred(game->main.get(), reg);
        QVERIFY2((reg->pos() - expected).manhattanLength() <= 1,
                 qPrintable(QString("at %1,%2, expected %3,%4").arg(reg->x()).arg(reg->y()).arg(expected.x()).arg(expected.y())));
        const qsizetype firstPaint = log.events.indexOf("paint");
        for (qsizetype i = firstPaint; i < log.events.size(); ++i)
            QVERIFY2(!log.events[i].startsWith("move"), qPrintable(log.events.join(", ")));
    }
};

QTEST_MAIN(TstPlacement)
#include "tst_placement.moc"
