// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImageReader>
#include <QResource>
#include <QScopeGuard>
#include <QLabel>
#include <QtTest>

#include "assets/cardpictures.h"
#include "cards/catalogue.h"
#include "picturesfile.h"
#include "shell/language.h"
#include "shell/twips.h"

// Checks the card pictures from two sides: the resources as files (size, language, content) and
// CardPictures as the object that decodes them and puts them on labels. Tests of the second kind
// make their own set, either with the pictures at hand or started as Coming, where labels wait
// until arrive() accepts a pictures file. Language and the decode counter are shared by the whole
// process, so tests that change the language put it back and the counter is read as a difference.
class TstPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureDecodes_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("size");
        // Two pictures for each of 36 cards and the three below make 75 rows.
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
        // The second argument asks for the picture at twice the size: a 71 by 96 face must come as
        // 142 by 192.
        QCOMPARE(QImageReader(CardPictures::resourcePath(image, true)).read().size(), size * 2);
        if (image == QStringLiteral("icon"))
            QVERIFY(img.colorCount() <= 16 || img.convertToFormat(QImage::Format_Indexed8).colorCount() <= 16);
    }

    // The pictures that carry words are drawn in the language in use; the
    // others are one for every language.
    void wordsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("worded");
        // Card numbers rise by rank, so 20 is still a ten and 21 the first jack: these rows sit on
        // both sides of the line between plain and worded pictures.
        QTest::newRow("a jack's face") << FaceImageName(21) << true;
        QTest::newRow("an ace's reward") << RewardImageName(36) << true;
        QTest::newRow("the cover") << QStringLiteral("imgFon") << true;
        QTest::newRow("a six's face") << FaceImageName(1) << false;
        QTest::newRow("a ten's reward") << RewardImageName(20) << false;
        QTest::newRow("the back") << QStringLiteral("imgBack") << false;
    }
    void wordsFollowTheLanguage()
    {
        QFETCH(QString, image);
        QFETCH(bool, worded);
        // A failed check returns from the test at once, so a guard restores the language for the
        // tests that follow.
        const auto restore = qScopeGuard([] { Language::use(Language::Own); });
        const QImage own(CardPictures::resourcePath(image, true));
        QVERIFY(!own.isNull());
        // With a single language the loop below would skip it and pass without comparing anything.
        QVERIFY(Language::shipped().size() > 1);
        for (const QString &language : Language::shipped()) {
            if (language == Language::Own)
                continue;
            QVERIFY(Language::use(language));
            const QImage theirs(CardPictures::resourcePath(image, true));
            QCOMPARE(theirs.size(), own.size());
            // Checks both directions: a worded picture must differ from the own-language one, and
            // a wordless one must match it exactly.
            QVERIFY2((theirs != own) == worded, qPrintable(language));
        }
    }

    // A browser fetches its language's file alone: it holds every picture the
    // game shows in that language, and no other language's words.
    void eachLanguagesFileHoldsItsPictures_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Language::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }
    void eachLanguagesFileHoldsItsPictures()
    {
        QFETCH(QString, language);
        const QByteArray file = picturesFile(language);
        // Mounted under a root of its own, so that a picture missing from this file is not found
        // among the resources already built in.
        const QString root = QStringLiteral("/held");
        const auto data = reinterpret_cast<const uchar *>(file.constData());
        QVERIFY(QResource::registerResource(data, root));
        // Registering does not copy the bytes, so they must stay alive until the unregistering.
        // The guard is declared after the file and therefore runs before the file is destroyed.
        const auto restore = qScopeGuard([&] {
            QResource::unregisterResource(data, root);
            Language::use(Language::Own);
        });
        // The language in use decides which paths resourcePath() gives, so it has to be set before
        // the names are looked up.
        QVERIFY(Language::use(language));
        QStringList names = {QStringLiteral("imgBack"), QStringLiteral("imgFon"), QStringLiteral("icon")};
        for (int i = 1; i <= 36; ++i)
            names << FaceImageName(i) << RewardImageName(i);
        for (const QString &name : names)
            for (bool twice : {false, true}) {
                const QString path = CardPictures::resourcePath(name, twice);
                // The path starts with a colon, which mid(1) drops so the root can go in between:
                // ":/a" would become ":/held/a".
                QVERIFY2(QFile::exists(u':' + root + path.mid(1)), qPrintable(path));
            }
        // The folder of another language must be absent altogether, not merely unused.
        for (const QString &other : Language::shipped())
            QVERIFY2(other == language || !QFileInfo::exists(u':' + root + QStringLiteral("/cards/") + other),
                     qPrintable(other));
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
        // The name check in the loop is not reached if no progressive picture turns up, so the
        // count is what proves that there is one.
        QCOMPARE(progressive, 1);
    }

    void rewardsDiffer()
    {
        CardPictures p;
        QSet<QByteArray> seen;
        for (int i = 1; i <= 36; ++i) {
            const QImage img = p.reward(i).toImage();
            // The set gets its own copy of the bytes, because the image is gone after this pass.
            // Two equal pictures would fall together and leave fewer than 36 entries.
            seen.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 36);
    }

    // Every picture, read after all the others, shows what a plain read of
    // its file shows: none is written over by another or laid out askew.
    void everyPictureKeepsItsPixels()
    {
        CardPictures p;
        // All the pixmaps are collected before the first comparison, so damage done by a later
        // decode to an earlier picture would show.
        QList<std::pair<QString, QPixmap>> shown;
        for (int i = 1; i <= 36; ++i)
            shown << std::pair(FaceImageName(i), p.face(i)) << std::pair(RewardImageName(i), p.reward(i));
        shown << std::pair(QStringLiteral("imgBack"), p.back()) << std::pair(QStringLiteral("imgFon"), p.cover());
        for (const auto &[name, pixmap] : shown) {
            const QImage image = pixmap.toImage();
            // Images of different formats do not compare equal even when they look the same, so
            // the plain read is converted first.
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
            // The inner block destroys the set while the label still holds its pixmap.
            CardPictures p;
            p.ShowCardPicture(&target, QStringLiteral("Дама пики"));
            p.cover();
            // The deep copy keeps the expected pixels independent of the set too; otherwise both
            // sides of the comparison could go bad together. Number 27 is the card named above.
            expected = p.reward(27).toImage().copy();
        }
        QCOMPARE(target.pixmap().toImage(), expected);
    }

    void decodedOnceWhenFirstShown()
    {
        // The counter runs on across sets, so earlier tests have already raised it.
        const int before = CardPictures::decodeCount();
        CardPictures p;
        // Making a set decodes nothing; the work waits for the first picture asked for.
        QCOMPARE(CardPictures::decodeCount(), before);
        QLabel target;
        p.ShowCardPicture(&target, CardName(5));
        QCOMPARE(CardPictures::decodeCount() - before, 1); // that picture alone
        p.ShowCardFace(&target, CardName(5));
        QCOMPARE(CardPictures::decodeCount() - before, 2);
        // These 360 calls may add only 70 decodes, since card 5 already has both its pictures. The
        // second call of back() below must add none.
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
        // Names are matched exactly: neither the case nor a stray space is forgiven.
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
        // The key identifies the pixmap itself, so even an identical picture decoded afresh would
        // be noticed.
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
        // Card 1 is the second card shown, so the key proves that the later call won.
        QCOMPARE(slot.pixmap().cacheKey(), p.face(1).cacheKey());
    }

    void twoTargetsShareOnePicture()
    {
        CardPictures p;
        QLabel a, b;
        p.ShowCardPicture(&a, QStringLiteral("Дама черви"));
        p.ShowCardPicture(&b, QStringLiteral("Дама черви"));
        // Equal keys mean that both labels share one pixmap, not two equal decodes; the next check
        // ties it to the set's own.
        QCOMPARE(a.pixmap().cacheKey(), b.pixmap().cacheKey());
        QCOMPARE(a.pixmap().cacheKey(), p.reward(28).cacheKey());
    }

    // In a browser the pictures come as a file after the first screen: a
    // target waits for its picture, and only this build's file ends the wait.
    void comingPictureWaitsForItsFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");
        const QByteArray real = picturesFile();
        QByteArray changed = real;
        // Flips the lowest bit of the middle byte. The length stays the same, so a check of the
        // size alone would let this file through.
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
        QFile icon(CardPictures::resourcePath(QStringLiteral("icon")));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QTest::newRow("this build's file") << real << true;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("cut short") << real.left(real.size() / 2) << false;
        QTest::newRow("one bit changed") << changed << false;
        // The whole right file comes first here, so accepting it on its beginning would be a
        // mistake this row catches.
        QTest::newRow("longer") << real + '\0' << false;
        QTest::newRow("another file") << icon.readAll() << false;
        for (const QString &other : Language::shipped())
            if (other != Language::current())
                QTest::newRow(qPrintable(other + "'s file")) << picturesFile(other) << false;
    }
    void comingPictureWaitsForItsFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        CardPictures p(CardPictures::Start::Coming);
        QLabel slot;
        slot.setFrameStyle(QFrame::Box);
        // In pixels this is 75 by 100: the edges 240 and 1365 twips become 16 and 91, and 1080 and
        // 2580 become 72 and 172.
        slot.setGeometry(twipsRect(240, 1080, 1125, 1500));
        p.ShowCardFace(&slot, QStringLiteral("Туз пики"));
        QVERIFY(!p.here());
        // Asking for a picture early gives a null pixmap, not an error.
        QVERIFY(p.face(1).isNull());
        const QPixmap standIn = slot.pixmap();
        QCOMPARE(standIn.size(), slot.contentsRect().size()); // nothing moves when the picture comes
        // The card's name is there for screen readers while its picture is still on the way.
        QCOMPARE(slot.accessibleName(), QStringLiteral("Туз пики"));
        QCOMPARE(p.arrive(file), accepted);
        QCOMPARE(p.here(), accepted);
        if (accepted) {
            QCOMPARE(slot.pixmap().cacheKey(), p.face(CardIndex(QStringLiteral("Туз пики")).value()).cacheKey());
            QCOMPARE(p.face(1).size(), QSize(71, 96));
        } else {
            QCOMPARE(slot.pixmap().cacheKey(), standIn.cacheKey());
            // After a refusal the set still waits, so the right file can follow and fill the same
            // label.
            QVERIFY(p.arrive(picturesFile())); // a wrong file spoils nothing
            QCOMPARE(slot.pixmap().cacheKey(), p.face(CardIndex(QStringLiteral("Туз пики")).value()).cacheKey());
        }
    }

    // Whatever a screen does to a waiting target before the file comes, the
    // target ends showing what it was last given, never an earlier picture.
    void waitingTargetShowsWhatItWasLastGiven_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shows");
        // A step is a verb and, for a card, its name after the first space. The first column is
        // done to a label already waiting for the face of "Туз пики"; the second is what it must
        // show in the end.
        QTest::newRow("another card") << "face Дама черви" << "face Дама черви";
        QTest::newRow("the card's reward picture") << "reward Туз пики" << "reward Туз пики";
        QTest::newRow("the back") << "back" << "back";
        QTest::newRow("the cover") << "cover" << "cover";
        // An unknown name changes nothing, so the earlier wait goes on.
        QTest::newRow("an unknown name") << "face Джокер" << "face Туз пики";
        QTest::newRow("hidden") << "hide" << "face Туз пики";
        // Clearing ends the wait: the file's arrival must not fill a label that was emptied on
        // purpose.
        QTest::newRow("cleared") << "clear" << "nothing";
        QTest::newRow("a picture of its own") << "own" << "own";
    }
    void waitingTargetShowsWhatItWasLastGiven()
    {
        QFETCH(QString, before);
        QFETCH(QString, shows);
        CardPictures p(CardPictures::Start::Coming);
        QLabel slot;
        slot.resize(71, 96);
        QPixmap own(71, 96);
        own.fill(Qt::red);
        auto act = [&](const QString &what) {
            // Takes everything after the first space, so "face Дама черви" gives the full two-word
            // name, and "back" gives an empty one.
            const QString name = what.section(' ', 1);
            if (what.startsWith("face"))
                p.ShowCardFace(&slot, name);
            else if (what.startsWith("reward"))
                p.ShowCardPicture(&slot, name);
            else if (what == "back")
                p.ShowBack(&slot);
            else if (what == "cover")
                p.ShowCover(&slot);
            else if (what == "hide")
                slot.hide();
            else if (what == "clear")
                slot.clear();
            else if (what == "own")
                slot.setPixmap(own);
        };
        act(QStringLiteral("face Туз пики"));
        act(before);
        QVERIFY(p.arrive(picturesFile()));
        const QString name = shows.section(' ', 1);
        // The expected keys are read after the arrival, because before it the set has no pictures
        // to give. For "nothing" the key is that of a null pixmap.
        const qint64 expected = shows.startsWith("face")     ? p.face(CardIndex(name).value()).cacheKey()
                                : shows.startsWith("reward") ? p.reward(CardIndex(name).value()).cacheKey()
                                : shows == "back"            ? p.back().cacheKey()
                                : shows == "cover"           ? p.cover().cacheKey()
                                : shows == "own"             ? own.cacheKey()
                                                             : QPixmap().cacheKey();
        QCOMPARE(slot.pixmap().cacheKey(), expected);
    }

    void goneTargetIsLeftAlone()
    {
        CardPictures p(CardPictures::Start::Coming);
        auto *gone = new QLabel;
        QLabel kept;
        p.ShowBack(gone);
        p.ShowBack(&kept);
        // The deleted label was the first to wait, so the set has to pass over it and still serve
        // the one behind it.
        delete gone;
        QVERIFY(p.arrive(picturesFile()));
        QCOMPARE(kept.pixmap().cacheKey(), p.back().cacheKey());
    }

    void stretchingTargetScales()
    {
        CardPictures p;
        QLabel target;
        target.setScaledContents(true);
        // The twips give 284 by 388 pixels, since the edges 840 and 6660 become 56 and 444. The
        // picture has 384 rows and must stretch by four.
        target.setGeometry(twipsRect(6720, 840, 4260, 5820));
        p.ShowCardPicture(&target, QStringLiteral("Туз буби"));
        QCOMPARE(target.size(), QSize(284, 388));
        QCOMPARE(target.pixmap().size(), QSize(284, 384));
        // The last rows of the target show the picture's own last rows, not background.
        const QImage shown = target.grab().toImage();
        const QImage source = p.reward(33).toImage();
        QCOMPARE(shown.size(), QSize(284, 388));
        // One column near each side and one in the middle. The target's last row, 387, is held
        // against the picture's last row, 383; the three colour differences may add up to 59,
        // which leaves room for the blending that scaling does.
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

// Labels and pixmaps need a running GUI application, which this main function creates before the
// tests start.
QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
