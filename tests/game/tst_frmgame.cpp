// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "cards/catalogue.h"
#include "game/rules.h"
#include "harness.h"
#include "picturesfile.h"
#include "shell/twips.h"
#include "stakes/frmoutcome.h"

namespace {

// An outcome screen that only records how the table treats it: its load
// settles nothing.
class StandIn : public FrmOutcome {
public:
    // Both outcome screens are replaced by this class, so Outcome::Won is passed for the lose
    // screen too; only the picture's object name tells the two apart.
    StandIn(Context &c, const QString &imageName)
        : FrmOutcome(c, Outcome::Won, {"stand-in", "lbl", "", imageName, "btn", "", 0, 0, 0})
    {
        picture = image;
    }
    // Does not call the base class's load, so the player's cards and save stay as the table left
    // them. The line it logs records which steps the table has already taken when the load runs.
    void Form_Load() override
    {
        // At load nothing else has happened to the screen or the table yet.
        const bool tableEnabled = ctx.screens.window(ScreenId::Game)->isEnabled();
        // The bools come out as 0 or 1, which is the form matchEnds compares with.
        log << QString("load picture=%1 visible=%2 table=%3")
                   .arg(!picture->pixmap().isNull())
                   .arg(ctx.screens.window(id())->isVisible())
                   .arg(tableEnabled);
    }
    QLabel *picture;
    // Static because the screens are created by the registered factories, out of the test's reach;
    // Table's constructor empties it so that one test's entries do not show up in the next.
    static inline QStringList log;
};

struct Table : Harness {
    explicit Table(CardPictures::Start pictureStart = CardPictures::Start::Here) : Harness(pictureStart)
    {
        state.PlayerName = "p";
        for (int i = 1; i <= 36; ++i) {
            (i <= 4 ? state.PlayerCards : state.CompCards).append(i);
        }
        state.PlayerCardCount = 4;
        state.CompCardCount = 32;
        state.PlayerStake = CardName(3);
        screens().registerScreen(ScreenId::Vins, [](Context &c) { return new StandIn(c, "imgCardVins"); });
        screens().registerScreen(ScreenId::Lose, [](Context &c) { return new StandIn(c, "imgCardLose"); });
        StandIn::log.clear();
    }
    // Opens the table with the computer staking the given card, which must be one it owns, 5 to
    // 36. The draw has to be queued before the screen is shown, because loading the screen
    // consumes it.
    void open(int compStakeIndex)
    {
        // Card n sits at position n - 5 of the computer's 32 cards. For card 27 that is position
        // 22, and 22.5 / 32 lands in the middle of its share of the range, so rounding cannot tip
        // it to a neighbour.
        rnd.values.append((compStakeIndex - 5 + 0.5f) / 32.0f);
        screens().show(ScreenId::Game);
        settle();
    }
    QLabel *img(const QString &name) { return control<QLabel>("frmGame", name); }
    QString text(const QString &name) { return img(name)->text(); }
    bool shown(const QString &name) { return control<QWidget>("frmGame", name)->isVisible(); }
    // The result follows the order of this list, not the stacking or the order of showing, so
    // expected lists must name the computer's places first, then the two covering backs, then the
    // player's.
    QStringList visibleSlots()
    {
        QStringList v;
        for (const char *n : {"imgComp1", "imgComp2", "imgComp3", "imgComp4", "imgComp5", "imgTemp", "imgTemp1",
                              "imgMoe1", "imgMoe2", "imgMoe3", "imgMoe4", "imgMoe5"})
            if (shown(n))
                v << n;
        return v;
    }
    QStringList buttons()
    {
        QStringList v;
        for (const char *n : {"CmbSdacha", "cmbNext", "cmbStop"})
            if (shown(n))
                v << n;
        return v;
    }
    // Copies of a pixmap share its cache key, while a picture decoded afresh gets a new one.
    // Equality therefore proves that the place holds the shared picture itself, and it works for
    // hidden places too.
    bool shows(const QString &slot, int card) { return img(slot)->pixmap().cacheKey() == pictures.face(card).cacheKey(); }
    QRect cover() { return img("imgFon")->geometry(); }
};

} // namespace

// Plays the game screen through its buttons and checks labels, pictures and visibility after each
// step. Scripted cards are used up in the order queued: a deal takes two for the player, then two
// for the computer, and further cards go to whoever draws next. A script must therefore match the
// presses that follow it.
class TstFrmGame : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char *n, int l, int t, int w, int h) { QTest::newRow(n) << QString::fromUtf8(n) << QRect(l, t, w, h); };
        row("CmbSdacha", 6720, 6840, 4215, 615);
        row("cmbStop", 9120, 6840, 1815, 615);
        // "cmbNext" and "cmbStop" together span the deal button's place: 6720 + 4215 and 9120 +
        // 1815 both end at 10935. They can overlap it because the tests expect either the deal
        // button or this pair, not both.
        row("cmbNext", 6720, 6840, 1935, 615);
        row("imgTemp1", 1440, 1080, 1125, 1500);
        // The same rectangle as "imgComp1", as "imgTemp1" has that of "imgComp2": the backs lie
        // exactly over the computer's first two cards.
        row("imgTemp", 240, 1080, 1125, 1500);
        row("imgFon", 6720, 840, 4260, 5760);
        row("lblComp", 6720, 240, 4215, 495);
        row("Метка1", 240, 3240, 5295, 1455);
        row("lblBalans", 240, 2760, 3135, 375);
        row("imgComp5", 5040, 1080, 1125, 1500);
        row("lblComp2", 240, 480, 5895, 375);
        row("lblComp1", 240, 120, 5895, 375);
        row("lblMoe2", 240, 7200, 5655, 375);
        row("lblMoe1", 240, 6840, 5775, 375);
        row("imgCard", 6720, 840, 4260, 5760);
        row("imgMoe5", 5040, 5160, 1125, 1500);
        row("imgMoe4", 3840, 5160, 1125, 1500);
        row("imgMoe3", 2640, 5160, 1125, 1500);
        row("imgMoe2", 1440, 5160, 1125, 1500);
        row("imgMoe1", 240, 5160, 1125, 1500);
        row("imgComp4", 3840, 1080, 1125, 1500);
        row("imgComp3", 2640, 1080, 1125, 1500);
        row("imgComp2", 1440, 1080, 1125, 1500);
        row("imgComp1", 240, 1080, 1125, 1500);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Table t;
        // The cover has its design size only before a hand changes the balance, so the geometry is
        // measured straight after opening.
        t.open(5);
        QWidget *w = t.control<QWidget>("frmGame", name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void windowAndStacking()
    {
        Table t;
        t.open(5);
        QWidget *screen = t.window("frmGame")->widget();
        QCOMPARE(t.window("frmGame")->windowTitle(), QStringLiteral("Игра"));
        QCOMPARE(screen->size(), QSize(740, 510));
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(0xD4, 0xD0, 0xC8));
        // Qt keeps child widgets in stacking order, so a later index means nearer the front.
        const QObjectList z = screen->children();
        auto above = [&](const char *front, const char *back) {
            return z.indexOf(screen->findChild<QWidget *>(front)) > z.indexOf(screen->findChild<QWidget *>(back));
        };
        QVERIFY(above("imgTemp", "imgComp1"));
        QVERIFY(above("imgTemp1", "imgComp2"));
        QVERIFY(above("imgFon", "imgCard"));
        // Tab order: "Еще", "Хватит", "Сдача".
        auto *next = screen->findChild<QWidget *>("cmbNext");
        // The focus chain also holds widgets that take no focus, such as labels, so this requires
        // the buttons to be direct neighbours in it.
        QCOMPARE(next->nextInFocusChain()->objectName(), QStringLiteral("cmbStop"));
        QCOMPARE(next->nextInFocusChain()->nextInFocusChain()->objectName(), QStringLiteral("CmbSdacha"));
        QVERIFY(t.text("Метка1").startsWith(QStringLiteral("Внимание. Если игровой баланс будет равен 12")));
        QCOMPARE(t.img("Метка1")->font().italic(), true);
    }

    void loadStartsAMatch()
    {
        Table t;
        // Values left from an earlier match. Loading must put the balance back to 0, while the
        // labels show "-" until there is something to count.
        t.state.PlayerWins = 5;
        t.state.GameBalance = 9;
        t.open(27);
        QCOMPARE(t.state.CompStake, QStringLiteral("Дама пики"));
        QCOMPARE(t.text("lblComp"), QStringLiteral("Компьютер поставил Дама пики"));
        // The staked card's reward picture is in place from the start; the cover in front of it is
        // what hides it.
        QCOMPARE(t.img("imgCard")->pixmap().cacheKey(), t.pictures.reward(27).cacheKey());
        QCOMPARE(t.img("imgFon")->pixmap().cacheKey(), t.pictures.cover().cacheKey());
        QCOMPARE(t.state.GameBalance.value(), 0);
        // Before the first deal all ten places show a back, and the two covering backs are hidden.
        QCOMPARE(t.visibleSlots(), (QStringList{"imgComp1", "imgComp2", "imgComp3", "imgComp4", "imgComp5",
                                                "imgMoe1", "imgMoe2", "imgMoe3", "imgMoe4", "imgMoe5"}));
        for (const QString &s : t.visibleSlots())
            QCOMPARE(t.img(s)->pixmap().cacheKey(), t.pictures.back().cacheKey());
        QCOMPARE(t.buttons(), QStringList{"CmbSdacha"});
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: -"));
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: -"));
        QCOMPARE(t.text("lblComp2"), QStringLiteral("Количество побед: -"));
        QCOMPARE(t.rnd.reseeds, 1);
    }

    void playsHandsThroughTheButtons()
    {
        Table t;
        t.open(5);
        // Taken after opening, so that pictures decoded for the empty table do not count towards
        // the check further down.
        const int decodes = CardPictures::decodeCount();

        // A deal: the player's two cards face up, the computer's under the backs.
        t.rnd.cards({17, 13, 1, 2});
        // The player gets 10 + 9 = 19 and the computer 6 + 6 = 12.
        t.click("frmGame", "CmbSdacha");
        QCOMPARE(t.visibleSlots(), (QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2"}));
        // The computer's faces are already set on its hidden labels while the backs stand in their
        // places, so revealing is only a change of visibility.
        QVERIFY(t.shows("imgMoe1", 17) && t.shows("imgMoe2", 13) && t.shows("imgComp1", 1) && t.shows("imgComp2", 2));
        QCOMPARE(t.img("imgTemp")->pixmap().cacheKey(), t.pictures.back().cacheKey());
        QCOMPARE(t.buttons(), (QStringList{"cmbNext", "cmbStop"}));
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: 19"));

        // Another card, then stand: the computer draws to 18 and loses.
        t.rnd.cards({21, 29, 9});
        // The jack is worth 2, so the player goes from 19 to 21. After "cmbStop" the computer
        // takes a king (4) and an eight: 12, 16, 24.
        t.click("frmGame", "cmbNext");
        QCOMPARE(t.visibleSlots(), (QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2", "imgMoe3"}));
        QVERIFY(t.shows("imgMoe3", 21));
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: 21"));
        t.click("frmGame", "cmbStop");
        QCOMPARE(t.visibleSlots(), (QStringList{"imgComp1", "imgComp2", "imgComp3", "imgComp4", "imgMoe1", "imgMoe2", "imgMoe3"}));
        QCOMPARE(t.text("lblComp1"), QStringLiteral("Количество очков: 24 - Перебор!"));
        QCOMPARE(t.text("lblMoe2"), QStringLiteral("Количество побед: 1"));
        // The balance is twice the player's wins less the computer's: 2 × 1 - 0 = 2.
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 2"));
        QCOMPARE(t.buttons(), QStringList{"CmbSdacha"});
        // After a hand the cover is 5820 - 485 × balance twips high and its foot stays at 6660.
        // With a balance of 2 that is 5820 - 970 = 4850, with the top at 840 + 970 = 1810.
        QCOMPARE(t.cover(), twipsRect(6720, 1810, 4260, 4850));
        // QRect::bottom() is one less than top plus height, hence the + 1. The foot is 6660 / 15 =
        // 444 pixels, and rounding the top and height must not shift it.
        QCOMPARE(t.cover().bottom() + 1, 444);

        // The next deal clears the table first; a bust on the third card reveals.
        t.rnd.cards({18, 19, 3, 4, 20});
        t.click("frmGame", "CmbSdacha");
        QCOMPARE(t.text("lblComp1"), QStringLiteral("Количество очков: -"));
        // The third ten takes the player from 20 to 30. The hand ends without "cmbStop", and the
        // computer's 12 is shown without it drawing.
        t.click("frmGame", "cmbNext");
        QCOMPARE(t.visibleSlots(), (QStringList{"imgComp1", "imgComp2", "imgMoe1", "imgMoe2", "imgMoe3"}));
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: 30 - Перебор!"));
        QCOMPARE(t.text("lblComp1"), QStringLiteral("Количество очков: 12"));
        QCOMPARE(t.text("lblComp2"), QStringLiteral("Количество побед: 1"));
        // One win each: 2 × 1 - 1 = 1.
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 1"));
        QCOMPARE(t.cover(), twipsRect(6720, 1325, 4260, 5335));

        // Five cards for the player end the hand at once.
        t.rnd.cards({21, 25, 1, 2, 22, 26, 33});
        // The points run 2 + 3 = 5, then 7, 10 and, with the ace, 21. The fifth card wins by
        // itself, so the computer's cards stay covered and its points stay "-".
        t.click("frmGame", "CmbSdacha");
        t.click("frmGame", "cmbNext");
        t.click("frmGame", "cmbNext");
        t.click("frmGame", "cmbNext");
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: 21.     5 карт - это победа!"));
        QCOMPARE(t.buttons(), QStringList{"CmbSdacha"});
        QCOMPARE(t.visibleSlots(), (QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2", "imgMoe3", "imgMoe4", "imgMoe5"}));
        QCOMPARE(t.text("lblComp1"), QStringLiteral("Количество очков: -"));

        // A tie leaves the counts and the balance label alone.
        t.rnd.cards({17, 13, 18, 14});
        t.click("frmGame", "CmbSdacha");
        // The computer also holds 10 + 9 = 19 and takes no further card, so none is queued. The
        // balance is still the 2 × 2 - 1 = 3 of the hand before.
        t.click("frmGame", "cmbStop");
        QCOMPARE(t.text("lblMoe1"), QStringLiteral("Количество очков: 19. Ничья!"));
        QCOMPARE(t.text("lblComp1"), QStringLiteral("Количество очков: 19. Ничья!"));
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 3"));
        // Pictures are decoded as first shown, and never again: the same cards
        // dealt once more decode nothing.
        QVERIFY(CardPictures::decodeCount() > decodes);
        const int seen = CardPictures::decodeCount();
        t.rnd.cards({17, 13, 18, 14});
        t.click("frmGame", "CmbSdacha");
        t.click("frmGame", "cmbStop");
        QCOMPARE(CardPictures::decodeCount(), seen);
        // The balance has not passed 3, so no outcome screen may have been loaded.
        QVERIFY(StandIn::log.isEmpty());
    }

    // In a browser a table may open before the pictures have come: the hands
    // play on, each picture's place says it is coming, and when the file comes
    // each place shows its own picture, those of the latest deal only.
    void tableOpenedBeforeThePicturesCome()
    {
        Table t(CardPictures::Start::Coming);
        t.open(5);
        t.rnd.cards({17, 13, 1, 2});
        t.click("frmGame", "CmbSdacha");
        t.rnd.cards({21, 29, 9});
        t.click("frmGame", "cmbNext");
        t.click("frmGame", "cmbStop");
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 2"));
        t.rnd.cards({18, 19, 3, 4});
        // A second deal before the file arrives: places 1 and 2 on both sides now await different
        // cards than in the first hand, which is what the checks after the arrival tell apart.
        t.click("frmGame", "CmbSdacha");
        QCOMPARE(t.visibleSlots(), (QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2"}));
        // Includes hidden places that still wait for the first hand's cards, "imgComp3",
        // "imgComp4" and "imgMoe3".
        const QStringList places{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2", "imgComp1", "imgComp2", "imgComp3",
                                 "imgComp4", "imgMoe3", "imgCard"};
        for (const QString &name : places) {
            const QLabel *place = t.img(name);
            QCOMPARE(place->pixmap().size(), place->contentsRect().size());
        }
        // The cover shrinks from its foot as the balance grows, as its picture would.
        QCOMPARE(t.img("imgFon")->pixmap().size(), QSize(284, 384));
        // The card's name is available without its picture, and already belongs to the second
        // deal.
        QCOMPARE(t.img("imgMoe1")->accessibleName(), CardName(18));

        // A file cut short is refused and leaves the placeholders as they were; the full file must
        // still be accepted afterwards.
        QVERIFY(!t.pictures.arrive(picturesFile().left(1000)));
        QCOMPARE(t.img("imgMoe1")->pixmap().size(), t.img("imgMoe1")->contentsRect().size());
        QVERIFY(t.pictures.arrive(picturesFile()));
        QVERIFY(t.shows("imgMoe1", 18) && t.shows("imgMoe2", 19) && t.shows("imgComp1", 3) && t.shows("imgComp2", 4));
        // The earlier hand's cards stay in their hidden places, as they would.
        QVERIFY(t.shows("imgComp3", 29) && t.shows("imgComp4", 9) && t.shows("imgMoe3", 21));
        // The two covering backs, and the places neither hand has reached.
        for (const char *back : {"imgTemp", "imgTemp1", "imgComp5", "imgMoe4", "imgMoe5"})
            QCOMPARE(t.img(back)->pixmap().cacheKey(), t.pictures.back().cacheKey());
        QCOMPARE(t.img("imgFon")->pixmap().cacheKey(), t.pictures.cover().cacheKey());
        QCOMPARE(t.img("imgCard")->pixmap().cacheKey(), t.pictures.reward(5).cacheKey());

        // From now on pictures come at once.
        t.rnd.cards({22});
        // The place held card 21 from the first hand, so this shows that a new card replaces it
        // without waiting.
        t.click("frmGame", "cmbNext");
        QVERIFY(t.shows("imgMoe3", 22));
    }

    void twoAces_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("computer");
        // Two aces make 22 and win at once, although 22 points would otherwise be a bust. The
        // computer's cards are not turned over.
        QTest::newRow("player's") << QList<int>{33, 34, 17, 18} << QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2"}
                                  << QStringLiteral("Количество очков: 22. Два туза - это победа") << QStringLiteral("Количество очков: -");
        // The player's pair is settled first: the player wins and the computer's own two aces stay
        // covered.
        QTest::newRow("both sides'") << QList<int>{33, 34, 35, 36} << QStringList{"imgTemp", "imgTemp1", "imgMoe1", "imgMoe2"}
                                     << QStringLiteral("Количество очков: 22. Два туза - это победа") << QStringLiteral("Количество очков: -");
        // The computer's pair also ends the hand on the deal, but here its cards are revealed to
        // show why the player's 20 lost.
        QTest::newRow("computer's") << QList<int>{17, 18, 33, 34} << QStringList{"imgComp1", "imgComp2", "imgMoe1", "imgMoe2"}
                                    << QStringLiteral("Количество очков: 20") << QStringLiteral("Количество очков: 22. Два туза - это победа");
    }
    void twoAces()
    {
        QFETCH(QList<int>, cards);
        QFETCH(QStringList, visible);
        QFETCH(QString, player);
        QFETCH(QString, computer);
        Table t;
        t.open(5);
        for (int c : cards)
            t.rnd.values.append(ScriptedRandom::forCard(c));
        t.click("frmGame", "CmbSdacha");
        QCOMPARE(t.visibleSlots(), visible);
        QCOMPARE(t.text("lblMoe1"), player);
        QCOMPARE(t.text("lblComp1"), computer);
        QCOMPARE(t.buttons(), QStringList{"CmbSdacha"});
    }

    void matchEnds_data()
    {
        QTest::addColumn<bool>("win");
        QTest::newRow("+12 opens the win screen") << true;
        QTest::newRow("-6 opens the lose screen") << false;
    }
    void matchEnds()
    {
        QFETCH(bool, win);
        Table t;
        t.open(30);
        // A player win adds 2 and a computer win takes 1, so six equal hands reach exactly +12 or
        // -6.
        const QList<int> hand = win ? QList<int>{33, 34, 17, 18} : QList<int>{17, 18, 33, 34};
        const QString screen = win ? "FrmVins" : "frmLose";
        for (int i = 0; i < 6; ++i) {
            // Checked before each of the six hands, so a match that ends too early fails with the
            // number of hands played.
            QVERIFY2(!t.isLoaded(screen), qPrintable(QString("after %1 hands").arg(i)));
            QVERIFY(t.window("frmGame")->isEnabled());
            for (int c : hand)
                t.rnd.values.append(ScriptedRandom::forCard(c));
            t.click("frmGame", "CmbSdacha");
        }
        QCOMPARE(t.state.GameBalance.value(), win ? 12 : -6);
        // Exactly one load, and it runs before the table gives the screen its picture, shows it
        // and disables itself. An outcome screen's load therefore cannot count on any of the
        // three.
        QCOMPARE(StandIn::log, QStringList{"load picture=0 visible=0 table=1"});
        auto *picture = t.control<QLabel>(screen, win ? "imgCardVins" : "imgCardLose");
        // The winner sees the computer's stake, card 30; the loser sees the player's own stake,
        // card 3.
        QCOMPARE(picture->pixmap().cacheKey(), t.pictures.reward(win ? 30 : 3).cacheKey());
        QVERIFY(t.window(screen)->isVisible());
        QVERIFY(!t.window("frmGame")->isEnabled());
        QVERIFY(t.window("frmGame")->isVisible());
        // At 12 the cover has shrunk to 5820 - 12 × 485 = 0 and the whole reward is open. Below
        // zero it does not grow past its full 5820.
        QCOMPARE(t.cover(), win ? twipsRect(6720, 6660, 4260, 0) : twipsRect(6720, 840, 4260, 5820));
        QVERIFY(!t.isLoaded(win ? "frmLose" : "FrmVins"));
    }

    void winAtElevenGivesThirteen()
    {
        Table t;
        t.open(5);
        // 5 player wins and a computer win: 11; then a player win: 13.
        for (int i = 0; i < 5; ++i)
            t.rnd.cards({33, 34, 17, 18});
        t.rnd.cards({17, 18, 33, 34});
        // Five wins and a loss give 5 × 2 - 1 = 9. The 24 cards for these six deals are queued
        // beforehand and used up four at a time.
        for (int i = 0; i < 6; ++i)
            t.click("frmGame", "CmbSdacha");
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 9"));
        t.rnd.cards({33, 34, 17, 18});
        t.click("frmGame", "CmbSdacha");
        // 11 is one short of the target, so the match goes on.
        QCOMPARE(t.state.GameBalance.value(), 11);
        QVERIFY(!t.isLoaded("FrmVins"));
        t.rnd.cards({33, 34, 17, 18});
        t.click("frmGame", "CmbSdacha");
        // A win adds 2, so from 11 the balance jumps over 12. The match must end at 12 or more; a
        // test for exactly 12 would let it run on.
        QCOMPARE(t.text("lblBalans"), QStringLiteral("Игровой баланс: 13"));
        QVERIFY(t.isLoaded("FrmVins"));
    }
};

// The tests create real widgets, which need the application object this macro sets up.
QTEST_MAIN(TstFrmGame)
#include "tst_frmgame.moc"
