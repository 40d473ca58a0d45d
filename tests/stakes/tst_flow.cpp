// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/page.h"
#include "assets/cardpictures.h"
#include "cardlists.h"
#include "cards/catalogue.h"
#include "harness.h"
#include "players/registration.h"
#include "players/savefile.h"
#include "players/upload.h"
#include "platform.h"
#include "shell/look.h"
#include "shell/twips.h"
#include "stakes/transfer.h"
#include "touch.h"

namespace {


struct Game : Harness {
    explicit Game(const QString &language = Language::Own) : Harness(CardPictures::Start::Here, language)
    {
        main->MDIForm_Load();
        settle();
    }

    void registerAs(const QString &name)
    {
        auto *combo = control<QComboBox>("frmReg", "cmbReg");
        QVERIFY(combo);
        combo->lineEdit()->selectAll();
        typeText(combo, name);
        rnd.endless = true; // the save file's filler
        click("frmReg", "butGo");
        rnd.endless = false;
    }
    // Chooses a registered player from the list and starts.
    void combo_select(const QString &name)
    {
        auto *combo = control<QComboBox>("frmReg", "cmbReg");
        QVERIFY(combo);
        combo->setCurrentIndex(combo->findText(name));
        QCOMPARE(combo->currentText(), name);
        click("frmReg", "butGo");
    }
    // A player saved with the given mask, picked from a fresh registration screen.
    void startSaved(const QString &name, const QByteArray &mask)
    {
        QDir().mkpath("save");
        EngineRandom r;
        QVERIFY(writeSave(name, mask, r).isEmpty());
        main->screens().unloadAll();
        main->MDIForm_Load();
        settle();
        combo_select(name);
    }
    QListWidget *list() { return control<QListWidget>("frmCard", "lsbCard"); }
    QStringList listed()
    {
        QStringList l;
        for (int i = 0; i < list()->count(); ++i)
            l << list()->item(i)->text();
        return l;
    }
    void pick(const QString &card)
    {
        const auto items = list()->findItems(card, Qt::MatchExactly);
        QVERIFY(items.size() == 1);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(items.first()).center());
        settle();
    }
    // Stakes a card against the computer's card at stake position p, then
    // plays six hands of two aces for one side.
    void playMatch(const QString &stake, int compPosition, bool win, std::function<void()> atTheTable = {})
    {
        pick(stake);
        rnd.values.append((compPosition + 0.5f) / state.CompCardCount.value());
        click("frmCard", "CmbGo");
        QCOMPARE(visibleScreens(), QStringList{"frmGame"});
        if (atTheTable)
            atTheTable();
        for (int i = 0; i < 6; ++i) {
            if (win)
                rnd.cards({33, 34, 17, 18});
            else
                rnd.cards({17, 18, 33, 34});
            if (i == 5)
                rnd.endless = true; // the save at the end
            click("frmGame", "CmbSdacha");
        }
        rnd.endless = false;
    }
    QByteArray savedMask(const QString &name) { return readSave(name).mask.left(36); }

    // Answers the real message box, with no handler, once it is up (in its
    // own loop, or shown and left open): `seen` looks at the game as the box
    // stands, then OK is clicked on the box itself, or, `byKeys`, Enter is
    // pressed once its OK has the keys, as a player without a mouse does.
    void answerRealBox(std::function<void(const QString &)> seen, bool byKeys = false)
    {
        setMessageHandler({});
        auto *poll = new QTimer(main.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, byKeys] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible() && (!byKeys || box->isAncestorOf(QApplication::focusWidget()))) {
                    poll->stop();
                    poll->deleteLater();
                    seen(box->text());
                    if (byKeys)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    else
                        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    return;
                }
            }
        });
        poll->start();
    }
};

} // namespace

class TstFlow : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        setMessageLoops(true);
        setSaveFaultHook({});
    }

    // What follows a message happens only once the player has answered it,
    // whether the box waits in a loop of its own (the desktop) or is shown
    // and left open (a browser page, played here on the desktop).
    void messageHoldsWhatFollows_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("a loop of its own") << true;
        QTest::newRow("shown and left open") << false;
    }
    void messageHoldsWhatFollows()
    {
        QFETCH(bool, nested);
        setMessageLoops(nested);

        // A match won whose save fails: the win screen appears only after OK.
        {
            Game g;
            g.registerAs("Игрок");
            setSaveFaultHook([](SaveStep s) { return s == SaveStep::Rename ? ENOSPC : 0; });
            QString text;
            QStringList screensUnderBox;
            bool tableEnabled = false;
            g.answerRealBox([&](const QString &t) {
                text = t;
                screensUnderBox = g.visibleScreens();
                tableEnabled = g.window("frmGame")->isEnabled();
            });
            g.playMatch("6 буби", 22, true); // against the queen of spades
            QTRY_VERIFY(!text.isEmpty());
            g.settle();
            setSaveFaultHook({});
            QVERIFY2(text.contains(QStringLiteral("нет места")), qPrintable(text));
            QCOMPARE(screensUnderBox, QStringList{"frmGame"});
            QVERIFY(tableEnabled);
            QCOMPARE(g.visibleScreens(), (QStringList{"frmGame", "FrmVins"}));
            QVERIFY(!g.window("frmGame")->isEnabled());
            QCOMPARE(g.control<QLabel>("FrmVins", "imgCardVins")->pixmap().cacheKey(), g.pictures.reward(27).cacheKey());
        }

        // The last card lost: the fresh registration screen appears only after OK.
        {
            Game g;
            g.startSaved("Last", "0001" + QByteArray(32, '0'));
            g.playMatch("6 черви", 0, false);
            QString text;
            QStringList screensUnderBox;
            int cardsUnderBox = 0;
            g.answerRealBox([&](const QString &t) {
                text = t;
                screensUnderBox = g.visibleScreens();
                cardsUnderBox = g.state.PlayerCardCount.value() + g.state.CompCardCount.value();
            });
            g.click("frmLose", "cmbNo");
            QTRY_VERIFY(!text.isEmpty());
            g.settle();
            QCOMPARE(text, NoCardsMessage());
            QCOMPARE(screensUnderBox, QStringList{"frmCard"});
            QCOMPARE(cardsUnderBox, 36);
            QCOMPARE(g.visibleScreens(), QStringList{"frmReg"});
            QCOMPARE(g.state.PlayerCardCount.value() + g.state.CompCardCount.value(), 0);
        }
    }

    // A message answered by keys gives the keys back to the control that
    // had them, so that a player without a mouse goes on typing.
    void messageGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("a loop of its own") << true;
        QTest::newRow("shown and left open") << false;
    }
    void messageGivesTheFocusBack()
    {
        QFETCH(bool, nested);
        setMessageLoops(nested);
        Game g;
        g.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g.main.get()));
        QWidget *field = QApplication::focusWidget();
        QVERIFY(field && g.control<QComboBox>("frmReg", "cmbReg")->isAncestorOf(field));
        QString seen;
        g.answerRealBox([&](const QString &t) { seen = t; }, true);
        QTest::keyClick(field, Qt::Key_Return); // on the prompt: asks for a name
        QTRY_VERIFY(!seen.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        g.settle();
        QCOMPARE(seen, RegNoNameMessage());
        QTRY_COMPARE(QApplication::focusWidget(), field);
    }

    void stakeScreenLayout()
    {
        Game g;
        g.registerAs("Вера");
        QCOMPARE(g.window("frmCard")->windowTitle(), QStringLiteral("Список карт"));
        QCOMPARE(g.window("frmCard")->widget()->size(), QSize(560, 495));
        const QList<std::pair<const char *, QRect>> rows{{"lbl4", {120, 120, 8175, 735}},
                                                         {"lsbCard", {120, 1080, 3255, 5715}},
                                                         {"imgCard", {4080, 1080, 4260, 5760}},
                                                         {"CmbGo", {2378, 6960, 4455, 435}}};
        for (const auto &[name, r] : rows)
            QCOMPARE(g.control("frmCard", name)->geometry(), twipsRect(r.x(), r.y(), r.width(), r.height()));
        QCOMPARE(Harness::nextTabStop(g.list())->objectName(), QStringLiteral("CmbGo"));
        QCOMPARE(g.control<QPushButton>("frmCard", "CmbGo")->text(), QStringLiteral("Вперед"));
    }

    // The one selected card can be changed but never taken away, so the list
    // always agrees with the picture. Each row starts with `before` selected
    // (none: nothing selected, the list's current row on the third card).
    void stakeSelectionIsKept_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        QTest::newRow("Ctrl+click on the selected card") << "6 крести" << "ctrl+click" << "6 крести";
        QTest::newRow("Ctrl+Space on the selected card") << "6 крести" << "ctrl+space" << "6 крести";
        QTest::newRow("click below the last card") << "6 крести" << "click below" << "6 крести";
        QTest::newRow("Space on the current card") << "" << "space" << "6 пики";
        QTest::newRow("Ctrl+click on another card") << "6 крести" << "ctrl+click other" << "6 черви";
    }
    void stakeSelectionIsKept()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, after);
        Game g;
        g.registerAs("Вера");
        QListWidget *list = g.list();
        auto *image = g.control<QLabel>("frmCard", "imgCard");
        if (before.isEmpty())
            list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        else
            g.pick(before);
        auto rect = [&](const QString &card) {
            return list->visualItemRect(list->findItems(card, Qt::MatchExactly).first());
        };
        if (action == "ctrl+click")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect(before).center());
        else if (action == "ctrl+click other")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect("6 черви").center());
        else if (action == "click below")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(rect("6 черви").center().x(), list->viewport()->height() - 5));
        else if (action == "ctrl+space")
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        else
            QTest::keyClick(list, Qt::Key_Space);
        g.settle();
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(), after);
        QCOMPARE(image->pixmap().cacheKey(), g.pictures.reward(CardIndex(after).value()).cacheKey());
        g.rnd.endless = true; // the computer's stake
        g.click("frmCard", "CmbGo");
        QVERIFY2(g.messages.isEmpty(), qPrintable(g.messages.join('\n')));
        QCOMPARE(g.state.PlayerStake, after);
    }

    // Space on the stake list is heard as the card chosen, kept or newly.
    // (The first Down is heard as Qt's focus on its row, which Orca's own
    // match checks.)
    void spaceIsHeard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("Space, nothing chosen") << QList<int>{Qt::Key_Space} << QStringList{"Выбрана карта: 6 буби."};
        QTest::newRow("Down twice, then Space") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
                                                << QStringList{"Выбрана карта: 6 крести."};
        QTest::newRow("Down alone") << QList<int>{Qt::Key_Down} << QStringList{};
    }
    void spaceIsHeard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, said);
        QStringList heard;
        setAnnouncementListener([&heard](const QString &text) { heard << text; });
        Game g;
        g.registerAs("Вера");
        for (int key : keys)
            QTest::keyClick(g.list(), Qt::Key(key));
        g.settle();
        setAnnouncementListener({});
        QCOMPARE(heard, said);
    }

    // Pictures are decoded as they are first shown: none for the first two
    // screens, one for a pick, and none twice over a whole match.
    void picturesDecodedWhenFirstShown()
    {
        const int before = CardPictures::decodeCount();
        Game g;
        auto decoded = [&] { return CardPictures::decodeCount() - before; };
        QCOMPARE(decoded(), 0);
        g.registerAs("Вера");
        QCOMPARE(decoded(), 0);
        g.pick("6 буби");
        QCOMPARE(decoded(), 1);
        g.pick("6 крести");
        g.pick("6 буби");
        QCOMPARE(decoded(), 2);
        // The table: back, cover and the computer's stake; six hands dealing the
        // same four faces; the won card, already decoded for the table.
        g.playMatch("6 буби", 22, true);
        QCOMPARE(g.visibleScreens(), (QStringList{"frmGame", "FrmVins"}));
        QCOMPARE(decoded(), 2 + 3 + 4);
    }

    // The same match in each language: what the player reads follows it, and
    // nothing else does (the stake, the cards moved, the save).
    void wholeLoop_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // as the player meets them, in order
        QTest::newRow("ru") << "ru"
                            << QStringList{"Регистрация", "Выберите имя игрока или введите новое имя:",
                                           "Выберите имя игрока или введите свое", "Начать игру",
                                           "Список карт", "Вперед", "6 буби", "6 крести", "6 пики", "6 черви",
                                           "Компьютер поставил Дама пики", "Сдача",
                                           "Поздравляю! Вы выиграли Дама пики. Теперь это ваша карта.", "Ура",
                                           "Дама пики", "Поражение. Вы проиграли 6 буби. Теперь это карта компьютера",
                                           "OK"};
        QTest::newRow("en") << "en"
                            << QStringList{"Registration", "Pick your player name or type a new one:",
                                           "Pick a player or type your name", "Start Game",
                                           "Your Cards", "Play", "6 of Diamonds", "6 of Clubs", "6 of Spades",
                                           "6 of Hearts", "Computer's stake: Queen of Spades", "Deal",
                                           "Congratulations! You won the Queen of Spades. It's your card now.",
                                           "Hooray!", "Queen of Spades",
                                           "Defeat. You lost the 6 of Diamonds. It belongs to the computer now.", "OK"};
    }
    void wholeLoop()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        Game g(language);
        const QStringList reg{g.window("frmReg")->windowTitle(), g.control<QLabel>("frmReg", "Lbl1")->text(),
                              g.control<QComboBox>("frmReg", "cmbReg")->currentText(),
                              g.control<QPushButton>("frmReg", "butGo")->text()};
        QCOMPARE(reg, texts.mid(0, 4));
        g.registerAs("Игрок");
        QCOMPARE(g.visibleScreens(), QStringList{"frmCard"});
        QCOMPARE(g.window("frmCard")->windowTitle(), texts[4]);
        QCOMPARE(g.control<QPushButton>("frmCard", "CmbGo")->text(), texts[5]);
        const QStringList sixes = texts.mid(6, 4);
        QCOMPARE(g.listed(), sixes);
        QVERIFY(g.list()->selectedItems().isEmpty());
        auto *image = g.control<QLabel>("frmCard", "imgCard");
        QVERIFY(image->pixmap().isNull());

        // Nothing selected: a message, and no match.
        g.click("frmCard", "CmbGo");
        QCOMPARE(g.messages, QStringList{NoSelectionMessage()});
        QVERIFY(g.state.PlayerStake.isEmpty());

        // Pointing at cards shows their reward pictures, by mouse and by keyboard.
        g.pick(sixes[1]);
        QCOMPARE(image->pixmap().cacheKey(), g.pictures.reward(2).cacheKey());
        QTest::keyClick(g.list(), Qt::Key_Down);
        QCOMPARE(image->pixmap().cacheKey(), g.pictures.reward(3).cacheKey());

        // A match won: the computer's staked Дама пики (27, position 22 of 5..36).
        g.playMatch(sixes[2], 22, true, [&] {
            QCOMPARE(g.control<QLabel>("frmGame", "lblComp")->text(), texts[10]);
            QCOMPARE(g.control<QPushButton>("frmGame", "CmbSdacha")->text(), texts[11]);
        });
        QCOMPARE(g.state.PlayerStake, QStringLiteral("6 пики"));
        QCOMPARE(g.state.CompStake, QStringLiteral("Дама пики"));
        QCOMPARE(g.visibleScreens(), (QStringList{"frmGame", "FrmVins"}));
        QVERIFY(!g.window("frmGame")->isEnabled());
        QCOMPARE(g.control<QLabel>("FrmVins", "lblVins")->text(), texts[12]);
        QCOMPARE(g.control<QPushButton>("FrmVins", "cmbYes")->text(), texts[13]);
        QCOMPARE(g.control<QLabel>("FrmVins", "imgCardVins")->pixmap().cacheKey(), g.pictures.reward(27).cacheKey());
        QCOMPARE(g.control<QLabel>("FrmVins", "imgCardVins")->accessibleName(), texts[14]);
        QCOMPARE(g.savedMask("Игрок"), QByteArray("1111" + QByteArray(22, '0') + "1" + QByteArray(9, '0')));
        g.click("FrmVins", "cmbYes");
        QCOMPARE(g.visibleScreens(), QStringList{"frmCard"});
        QVERIFY(!g.isLoaded("frmGame") && !g.isLoaded("FrmVins"));
        QCOMPARE(g.listed(), sixes + QStringList{texts[14]});
        QVERIFY(g.list()->selectedItems().isEmpty());

        // A match lost: 6 буби goes to the computer.
        g.playMatch(sixes[0], 0, false);
        QCOMPARE(g.state.PlayerStake, QStringLiteral("6 буби"));
        QCOMPARE(g.visibleScreens(), (QStringList{"frmGame", "frmLose"}));
        QCOMPARE(g.control<QLabel>("frmLose", "lblLose")->text(), texts[15]);
        QCOMPARE(g.control<QPushButton>("frmLose", "cmbNo")->text(), texts[16]);
        QCOMPARE(g.control<QLabel>("frmLose", "imgCardLose")->pixmap().cacheKey(), g.pictures.reward(1).cacheKey());
        QCOMPARE(g.savedMask("Игрок"), QByteArray("0111" + QByteArray(22, '0') + "1" + QByteArray(9, '0')));
        g.click("frmLose", "cmbNo");
        QCOMPARE(g.listed(), sixes.mid(1) + QStringList{texts[14]});
        QCOMPARE(ints(g.state.CompCards, g.state.CompCardCount).first(), 1);
        QCOMPARE(g.state.CompCardCount.value() + g.state.PlayerCardCount.value(), 36);
        QCOMPARE(g.messages.size(), 1);
    }

    void losingTheLastCard()
    {
        Game g;
        g.startSaved("Last", "0001" + QByteArray(32, '0'));
        QCOMPARE(g.listed(), QStringList{"6 черви"});
        g.playMatch("6 черви", 0, false);
        QCOMPARE(g.savedMask("Last"), QByteArray(36, '0'));

        // Back on the stake screen with nothing to stake: sent to a fresh registration.
        g.click("frmLose", "cmbNo");
        QCOMPARE(g.messages, QStringList{NoCardsMessage()});
        QCOMPARE(g.visibleScreens(), QStringList{"frmReg"});
        QVERIFY(!g.isLoaded("frmCard"));
        QCOMPARE(g.state.PlayerCardCount.value() + g.state.CompCardCount.value(), 0);
        auto *combo = g.control<QComboBox>("frmReg", "cmbReg");
        QCOMPARE(combo->currentText(), RegPrompt());
        QCOMPARE(combo->count(), 1);

        // The same name again leads to the same message and another fresh screen.
        g.combo_select("Last");
        QCOMPARE(g.messages, (QStringList{NoCardsMessage(), NoCardsMessage()}));
        QCOMPARE(g.visibleScreens(), QStringList{"frmReg"});
        QCOMPARE(g.savedMask("Last"), QByteArray(36, '0'));
        // And that screen works: a new player starts.
        g.registerAs("Next");
        QCOMPARE(g.visibleScreens(), QStringList{"frmCard"});
        QCOMPARE(g.listed().size(), 4);
    }

    // A browser page's upload never replaces the player in play: the one whose
    // stake screen, table or outcome screen is open. Back on registration after
    // losing the last card, nobody is, and that player's own file comes in.
    void uploadSparesOnlyThePlayerInPlay_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<char>("kind");
        QTest::newRow("stake screen") << "frmCard" << 'R';
        QTest::newRow("table") << "frmGame" << 'R';
        QTest::newRow("outcome screen") << "frmLose" << 'R';
        QTest::newRow("registration after the last card") << "frmReg" << 'S';
    }
    void uploadSparesOnlyThePlayerInPlay()
    {
        QFETCH(QString, screen);
        QFETCH(char, kind);
        Game g;
        answerThePage(*g.main, g.state, g.pictures);
        EngineRandom r;
        const QByteArray keptCopy = ScrambleSave(Int16(4), InitialMask, r);
        g.startSaved("Last", "0001" + QByteArray(32, '0'));
        if (screen != "frmCard") {
            g.pick("6 черви");
            g.rnd.values.append(0.5f / g.state.CompCardCount.value());
            g.click("frmCard", "CmbGo");
        }
        if (screen == "frmLose" || screen == "frmReg") {
            for (int i = 0; i < 6; ++i) {
                g.rnd.cards({17, 18, 33, 34});
                g.rnd.endless = i == 5;
                g.click("frmGame", "CmbSdacha");
            }
            g.rnd.endless = false;
        }
        if (screen == "frmReg")
            g.click("frmLose", "cmbNo");
        QVERIFY2(g.visibleScreens().contains(screen), qPrintable(g.visibleScreens().join(' ')));
        QCOMPARE(g.state.PlayerName, QStringLiteral("Last"));
        const QByteArray before = WorkDir::read(savePath("Last"));

        const platform::PageAnswer a = platform::pageUpload("Last.sav", keptCopy, true);
        QCOMPARE(a.kind, kind);
        if (kind == 'R') {
            QVERIFY2(a.text.contains("сейчас в игре"), qPrintable(a.text));
            QCOMPARE(WorkDir::read(savePath("Last")), before);
        } else {
            QCOMPARE(WorkDir::read(savePath("Last")), keptCopy);
            QCOMPARE(readSave("Last").mask, InitialMask);
        }
        platform::onUpload({});
        platform::onLeave({});
    }

    // By touch alone: a swipe scrolls the card list and picks nothing; a tap
    // picks the card under the finger.
    void touchPlaysTheStakeList()
    {
        Game g;
        g.startSaved("Палец", QByteArray(30, '1') + QByteArray(6, '0'));
        QListWidget *list = g.list();
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QWidget *view = list->viewport();
        const int x = view->width() / 2;
        touch::swipeUp(view);
        QTRY_VERIFY(list->verticalScrollBar()->value() > 0);
        QTRY_COMPARE(QScroller::scroller(view)->state(), QScroller::Inactive);
        QVERIFY(list->selectedItems().isEmpty());

        QListWidgetItem *item = list->itemAt(QPoint(x, view->height() / 2));
        QVERIFY(item);
        const QPoint at = list->visualItemRect(item).center();
        touch::tap(view, at);
        g.settle();
        QTRY_COMPARE(list->selectedItems(), QList<QListWidgetItem *>{item});
        QVERIFY(!g.control<QLabel>("frmCard", "imgCard")->pixmap().isNull());
    }

    // A page turned on a tablet leaves less width, and one whose note goes
    // gives the width back: the screen that was centred is centred again
    // there; one the player moved stays while it fits; on a desktop screens
    // stay where they are.
    void screensFollowThePage_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("centred");
        QTest::newRow("a desktop window, turned") << false << false << QSize(768, 1024) << false;
        QTest::newRow("a browser page, turned") << true << false << QSize(768, 1024) << true;
        QTest::newRow("a browser page, wider") << true << false << QSize(1366, 736) << true;
        QTest::newRow("a browser page, lower") << true << false << QSize(1024, 600) << true;
        QTest::newRow("a browser page, wider, the screen moved") << true << true << QSize(1366, 736) << false;
        QTest::newRow("a browser page, turned, the screen moved") << true << true << QSize(768, 1024) << true;
    }
    void screensFollowThePage()
    {
        QFETCH(bool, follow);
        QFETCH(bool, moved);
        QFETCH(QSize, page);
        QFETCH(bool, centred);
        Game g;
        g.main->setScreensFollowThePage(follow);
        g.main->resize(1024, 736);
        g.settle();
        g.registerAs("Турист");
        g.pick("6 буби");
        g.rnd.values.append(0.5f / g.state.CompCardCount.value());
        g.click("frmCard", "CmbGo");
        QMdiSubWindow *table = g.window("frmGame");
        QMdiArea *area = g.main->area();
        QCOMPARE(table->pos(), centredIn(g.main.get(), table));
        if (moved)
            table->move(table->pos() + QPoint(120, 20));
        const QPoint before = table->pos();
        QVERIFY(area->viewport()->rect().contains(table->geometry()));
        g.main->resize(page);
        g.settle();
        const QString where = QStringLiteral("%1,%2 in %3 × %4").arg(table->x()).arg(table->y())
                                  .arg(area->viewport()->width()).arg(area->viewport()->height());
        if (centred)
            QVERIFY2(table->pos() == centredIn(g.main.get(), table), qPrintable(where));
        else
            QVERIFY2(table->pos() == before, qPrintable(where));
    }

    void allCards_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("a card selected") << true;
    }
    void allCards()
    {
        QFETCH(bool, selected);
        Game g;
        g.startSaved("All", QByteArray(36, '1'));
        QCOMPARE(g.listed().size(), 36);
        if (selected)
            g.pick("Туз черви");
        g.state.PlayerStake = "before";
        g.click("frmCard", "CmbGo");
        QCOMPARE(g.messages, QStringList{AllCardsMessage()});
        QCOMPARE(g.state.PlayerStake, QStringLiteral("before"));
        QVERIFY(!g.isLoaded("frmGame"));
    }

    void closingInAMatchSavesNothing()
    {
        Game g;
        g.registerAs("Mid");
        const QByteArray before = WorkDir::read("save/Mid.sav");
        g.pick("6 буби");
        g.rnd.values.append(0.1f);
        g.click("frmCard", "CmbGo");
        g.rnd.cards({17, 18, 1, 2});
        g.click("frmGame", "CmbSdacha");
        QVERIFY(g.main->close());
        g.settle();
        QVERIFY(!g.isLoaded("frmGame"));
        QCOMPARE(WorkDir::read("save/Mid.sav"), before);
        QVERIFY(g.messages.isEmpty());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmUnload")
                delete w;
    }
};

QTEST_MAIN(TstFlow)
#include "tst_flow.moc"
