// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImageReader>
#include <QLabel>
#include <QtTest>

#include "assets/cardpictures.h"
#include "cards/catalogue.h"
#include "shell/twips.h"

class TstPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureDecodes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("size");
        for (int i = 1; i <= 36; ++i) {
            QTest::newRow(qPrintable(FaceImageName(i))) << FaceImageName(i) << QSize(71, 96);
            QTest::newRow(qPrintable(RewardImageName(i))) << RewardImageName(i) << QSize(284, 384);
        }
        QTest::newRow("card back") << QStringLiteral("imgBack") << QSize(71, 96);
        QTest::newRow("cover") << QStringLiteral("imgFon") << QSize(284, 384);
        QTest::newRow("icon") << QStringLiteral("icon") << QSize(32, 32);
    }
    void everyPictureDecodes()
    {
        QFETCH(QString, image);
        QFETCH(QSize, size);
        QImageReader reader(CardPictures::resourcePath(image));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.size(), size);
        QCOMPARE(QImageReader(CardPictures::resourcePath(image, true)).read().size(), size * 2);
        if (image == QStringLiteral("icon"))
            QVERIFY(img.colorCount() <= 16 || img.convertToFormat(QImage::Format_Indexed8).colorCount() <= 16);
    }

    void onlyOneRewardIsProgressive()
    {
        int progressive = 0;
        for (int i = 1; i <= 36; ++i) {
            QFile f(CardPictures::resourcePath(RewardImageName(i)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray jpeg = f.readAll();
            if (jpeg.contains("\xff\xc2")) { // start of a progressive frame
                ++progressive;
                QCOMPARE(RewardImageName(i), QStringLiteral("imgDcGirl"));
            }
        }
        QCOMPARE(progressive, 1);
    }

    void rewardsDiffer()
    {
        CardPictures p;
        QSet<QByteArray> seen;
        for (int i = 1; i <= 36; ++i) {
            const QImage img = p.reward(i).toImage();
            seen.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 36);
    }

    // Every picture, read after all the others, shows what a plain read of
    // its file shows: none is written over by another or laid out askew.
    void everyPictureKeepsItsPixels()
    {
        CardPictures p;
        QList<std::pair<QString, QPixmap>> shown;
        for (int i = 1; i <= 36; ++i)
            shown << std::pair(FaceImageName(i), p.face(i)) << std::pair(RewardImageName(i), p.reward(i));
        shown << std::pair(QStringLiteral("imgBack"), p.back()) << std::pair(QStringLiteral("imgFon"), p.cover());
        for (const auto &[name, pixmap] : shown) {
            const QImage image = pixmap.toImage();
            const QImage plain = QImage(CardPictures::resourcePath(name)).convertToFormat(image.format());
            QVERIFY2(image == plain, qPrintable(name));
        }
    }

    // A label may hold a picture longer than the set it came from.
    void pictureOutlivesItsSet()
    {
        QLabel target;
        QImage expected;
        {
            CardPictures p;
            p.ShowCardPicture(&target, QStringLiteral("Дама пики"));
            p.cover();
            expected = p.reward(27).toImage().copy();
        }
        QCOMPARE(target.pixmap().toImage(), expected);
    }

    void decodedOnceWhenFirstShown()
    {
        const int before = CardPictures::decodeCount();
        CardPictures p;
        QCOMPARE(CardPictures::decodeCount(), before);
        QLabel target;
        p.ShowCardPicture(&target, CardName(5));
        QCOMPARE(CardPictures::decodeCount() - before, 1); // that picture alone
        p.ShowCardFace(&target, CardName(5));
        QCOMPARE(CardPictures::decodeCount() - before, 2);
        for (int round = 0; round < 5; ++round)
            for (int i = 1; i <= 36; ++i) {
                p.ShowCardFace(&target, CardName(i));
                p.ShowCardPicture(&target, CardName(i));
            }
        p.back();
        p.cover();
        p.back();
        QCOMPARE(CardPictures::decodeCount() - before, 74); // 72 cards, the back and the cover
    }

    void unknownNameKeepsThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << QStringLiteral("туз пики");
        QTest::newRow("trailing space") << QStringLiteral("Туз пики ");
    }
    void unknownNameKeepsThePicture()
    {
        QFETCH(QString, name);
        CardPictures p;
        QLabel slot;
        slot.setPixmap(p.back());
        const qint64 back = slot.pixmap().cacheKey();
        p.ShowCardFace(&slot, name);
        QCOMPARE(slot.pixmap().cacheKey(), back);
        p.ShowCardPicture(&slot, name);
        QCOMPARE(slot.pixmap().cacheKey(), back);
    }

    void laterCardReplacesEarlier()
    {
        CardPictures p;
        QLabel slot;
        p.ShowCardFace(&slot, QStringLiteral("Туз пики"));
        p.ShowCardFace(&slot, QStringLiteral("6 буби"));
        QCOMPARE(slot.pixmap().cacheKey(), p.face(1).cacheKey());
    }

    void twoTargetsShareOnePicture()
    {
        CardPictures p;
        QLabel a, b;
        p.ShowCardPicture(&a, QStringLiteral("Дама черви"));
        p.ShowCardPicture(&b, QStringLiteral("Дама черви"));
        QCOMPARE(a.pixmap().cacheKey(), b.pixmap().cacheKey());
        QCOMPARE(a.pixmap().cacheKey(), p.reward(28).cacheKey());
    }

    void stretchingTargetScales()
    {
        CardPictures p;
        QLabel target;
        target.setScaledContents(true);
        target.setGeometry(twipsRect(6720, 840, 4260, 5820));
        p.ShowCardPicture(&target, QStringLiteral("Туз буби"));
        QCOMPARE(target.size(), QSize(284, 388));
        QCOMPARE(target.pixmap().size(), QSize(284, 384));
        // The last rows of the target show the picture's own last rows, not background.
        const QImage shown = target.grab().toImage();
        const QImage source = p.reward(33).toImage();
        QCOMPARE(shown.size(), QSize(284, 388));
        for (int x : {2, 142, 281}) {
            const QColor s = source.pixelColor(x, 383), d = shown.pixelColor(x, 387);
            QVERIFY2(qAbs(s.red() - d.red()) + qAbs(s.green() - d.green()) + qAbs(s.blue() - d.blue()) < 60,
                     qPrintable(QString("x=%1").arg(x)));
        }
        QLabel plain;
        p.ShowCardFace(&plain, QStringLiteral("Туз буби"));
        plain.adjustSize();
        QCOMPARE(plain.size(), QSize(71, 96)); // a target that does not stretch takes the picture's size
    }
};

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
