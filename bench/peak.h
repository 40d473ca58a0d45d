// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers the benchmarks share.
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <functional>
#include <time.h>

// Peak resident memory of this process in KiB (VmHWM).
inline long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Wall-clock time in ns, comparable with `date +%s%N` in the script that
// started the process: start-up is measured up to the first paint, not exit.
inline long long wallNs()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Calls back once, after the widget's first paint has been handled.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *w, std::function<void()> then) : then_(std::move(then)) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && then_) {
            o->removeEventFilter(this);
            auto f = std::move(then_);
            then_ = nullptr;
            f();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
