// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: save texts scrambled and read back per second, and a durable
// save (temporary file, sync, rename, folder sync) against a plain write of
// the same bytes. Prints: texts/s, durable µs, plain µs (medians).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "players/savefile.h"

namespace {
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main()
{
    EngineRandom rnd;
    rnd.reseed();
    const QByteArray mask = "110100000000000000000000000000001000";
    const int texts = 200000;
    QElapsedTimer t;
    t.start();
    int ok = 0;
    for (int i = 0; i < texts; ++i)
        ok += UnscrambleSave(7, ScrambleSave(7, mask, rnd)).startsWith(mask);
    const double perSecond = texts / (t.nsecsElapsed() / 1e9);

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkdir("save");
    QList<double> durable, plain;
    for (int i = 0; i < 200; ++i) {
        t.start();
        writeSave(QStringLiteral("Игрок"), mask, rnd);
        durable << t.nsecsElapsed() / 1e3;
        const QByteArray text = ScrambleSave(5, mask, rnd);
        t.start();
        QFile f(QStringLiteral("save/plain.sav"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        plain << t.nsecsElapsed() / 1e3;
    }
    std::printf("%.0f\t%.1f\t%.1f\t%d\n", perSecond, median(durable), median(plain), ok == texts);
    return 0;
}
