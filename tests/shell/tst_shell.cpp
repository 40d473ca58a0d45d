// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QProcess>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include "harness.h"
#include "shell/frmunload.h"
#include "shell/look.h"
#include "shell/twips.h"

namespace {

// Checks the window shell: twip to pixel geometry, the main window, how child screens load and
// close, and how the program ends. Tests that need the running shell build a Harness, act on its
// main window or screen registry, and let pending events run with settle() before they look at
// what was destroyed or left open. A small screen registered under a borrowed id counts its loads
// here; the counter outlives each test, so a test that reads it must zero it first.
int loads = 0;
// The probe stands in for one of the game's screens.
constexpr ScreenId Probed = ScreenId::Card;

class Probe : public Screen {
public:
    explicit Probe(Context &c) : Screen(c)
    {
        setWindowTitle("Probe");
        setClientTwips(3000, 1500);
    }
    void Form_Load() override
    {
        ++loads;
        // The screen is fully registered while its load runs: it may refer to itself.
        loadedDuringLoad = ctx.screens.isLoaded(id()) && !ctx.screens.window(id())->isVisible();
    }
    bool loadedDuringLoad = false;
};

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the table for its
// namesake, whose QFETCH names must match the columns.
class TstShell : public QObject {
    Q_OBJECT
private slots:
    // Edges are rounded, not sizes: 2378 / 15 = 158.53 gives left 159, 6833 / 15 = 455.53 gives
    // right 456, and the width is 456 - 159 = 297.
    void twipsEdgesMeet()
    {
        // 2378 + 4455 = 6833: neither edge is a multiple of 15.
        QCOMPARE(twipsRect(2378, 6960, 4455, 435), QRect(159, 464, 297, 29));
        // The cover's bottom edge stays at 444 px for every balance.
        for (int b = 0; b <= 12; ++b) {
            // Top and height always add up to 6660 twips, which is 444 px. At b = 12 the height
            // reaches 0 and the top itself lies on 444.
            const QRect r = twipsRect(6720, 840 + 485 * b, 4260, 5820 - 485 * b);
            // QRect::bottom() would give one pixel less than the edge, so the sum is used.
            QCOMPARE(r.y() + r.height(), 444);
        }
    }

    void centerForm_data()
    {
        QTest::addColumn<QSize>("child");
        QTest::addColumn<QPoint>("position");
        // Across, (792 - 300) / 2 = 246. Down, (573 - 200) / 2 = 186.5, and the half pixel is
        // expected to go to 187; in the next row -63.5 goes to -64.
        QTest::newRow("smaller") << QSize(300, 200) << QPoint(246, 187); // top 2797.5 twips
        QTest::newRow("larger, negative and unclamped") << QSize(900, 700) << QPoint(-54, -64);
        QTest::newRow("same size") << QSize(792, 573) << QPoint(0, 0);
    }
    void centerForm()
    {
        QFETCH(QSize, child);
        QFETCH(QPoint, position);
        QWidget parent;
        parent.resize(792, 573);
        QWidget c(&parent);
        c.resize(child);
        CenterForm(&parent, &c);
        QCOMPARE(c.pos(), position);
        QCOMPARE(c.size(), child);
    }

    void mainWindow()
    {
        Harness h;
        QCOMPARE(h.main->windowTitle(), QStringLiteral("Morvast"));
        QCOMPARE(h.main->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(h.main->size(), QSize(792, 573));
        QCOMPARE(h.main->centralWidget()->size(), QSize(792, 573));
        // Searching the children matters: QMainWindow::menuBar() and statusBar() create the bar
        // when there is none, so asking through them would spoil the check.
        QVERIFY(h.main->findChildren<QMenuBar *>().isEmpty());
        QVERIFY(h.main->findChildren<QStatusBar *>().isEmpty());
        QVERIFY(!h.main->windowIcon().isNull());
        QCOMPARE(h.main->area()->background().color(), QColor(0xD4, 0xD0, 0xC8));
    }

    void startUpShowsRegistrationCentred()
    {
        // The count is static and may not start at zero, so only the difference across start-up is
        // compared.
        const int decoded = CardPictures::decodeCount();
        Harness h;
        h.main->MDIForm_Load();
        h.settle();
        QCOMPARE(CardPictures::decodeCount(), decoded); // no card picture before the first screen
        QCOMPARE(h.visibleScreens(), QStringList{"frmReg"});
        QMdiSubWindow *reg = h.window("frmReg");
        const QSize outer = h.main->frameGeometry().size();
        const QPoint expected((outer.width() - reg->width()) / 2.0 + 0.25, (outer.height() - reg->height()) / 2.0 + 0.25);
        // The allowance is one pixel for both axes together; being one off in x and in y fails.
        QVERIFY2((reg->pos() - expected).manhattanLength() <= 1, qPrintable(QString("%1,%2").arg(reg->x()).arg(reg->y())));
    }

    void screenModel()
    {
        Harness h;
        h.screens().registerScreen(Probed, [](Context &c) { return new Probe(c); });
        loads = 0;
        QVERIFY(!h.screens().isLoaded(Probed));
        auto *first = static_cast<Probe *>(h.screens().ref(Probed));
        QCOMPARE(loads, 1); // the load ran before the reference returned
        QVERIFY(first->loadedDuringLoad);
        QVERIFY(!h.screens().window(Probed)->isVisible()); // loaded, not shown
        QCOMPARE(h.screens().ref(Probed), first);
        QCOMPARE(loads, 1);
        h.screens().show(Probed);
        QVERIFY(h.screens().window(Probed)->isVisible());
        // The inner widget is measured, without the subwindow's frame: 3000 x 1500 twips at 15 per
        // pixel is 200 x 100.
        QCOMPARE(h.screens().window(Probed)->widget()->size(), QSize(200, 100));

        // QPointer turns null when the object dies. Unloading must clear the registry at once, but
        // the screen's destruction is only checked after events have run.
        QPointer<Screen> gone = first;
        h.screens().unload(Probed);
        QVERIFY(!h.screens().isLoaded(Probed));
        h.settle();
        QVERIFY(gone.isNull());
        h.screens().hide(Probed); // any reference loads afresh
        QCOMPARE(loads, 2);
        QVERIFY(h.screens().ref(Probed) != nullptr);
        h.screens().setEnabled(Probed, false);
        QVERIFY(!h.screens().window(Probed)->isEnabled());
    }

    void childScreensCannotBeClosedByHand()
    {
        Harness h;
        h.screens().registerScreen(Probed, [](Context &c) { return new Probe(c); });
        h.screens().show(Probed);
        QMdiSubWindow *w = h.screens().window(Probed);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        // Missing buttons alone would not stop a close request from code or the keyboard; close()
        // returns false only if the window refuses the event.
        QVERIFY(!w->close());
        h.settle();
        QVERIFY(h.screens().isLoaded(Probed));
        QVERIFY(w->isVisible());
    }

    void overflowEndsTheRunWithAMessage()
    {
        // The overflow ends the whole process, so it is provoked in a separate program and judged
        // by its exit and output.
        QProcess probe;
        probe.start(QStringLiteral(OVERFLOW_PROBE), {});
        QVERIFY(probe.waitForFinished(20000));
        // A crash would also stop the run, so an orderly exit is required along with code 1.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        const QString shown = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(shown.startsWith(QStringLiteral("Ошибка, игра будет закрыта:")), qPrintable(shown));
        // 2 * 16384 = 32768, one more than a signed 16-bit integer holds.
        QVERIFY2(shown.contains(QStringLiteral("Переполнение 16-битного целого: 2 * 16384")), qPrintable(shown));
        QVERIFY(!shown.contains("not reached"));
    }

    void exitScreen()
    {
        FrmUnload u;
        QCOMPARE(u.windowTitle(), QStringLiteral("Выход"));
        QCOMPARE(u.size(), QSize(385, 495));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QVERIFY(u.minimumSize() == u.maximumSize());
        for (const char *box : {"tbMorvast", "tbrabota", "tbsearch"}) {
            auto *t = u.findChild<QLineEdit *>(box);
            QVERIFY(t);
            QVERIFY(t->text().endsWith(QStringLiteral(".example")));
        }
        QVERIFY(u.findChild<QLabel *>("lbl1")->text().startsWith(QStringLiteral("Спасибо за то, что провели время в Morvast.")));
        QVERIFY(u.findChild<QLabel *>("txtRobota"));
        QVERIFY(u.findChild<QLabel *>("txtSearch"));
        QCOMPARE(u.findChild<QWidget *>("cmbExit")->geometry(), twipsRect(2160, 6840, 1575, 495));
    }

    void exitFlow_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("button") << true;
        QTest::newRow("window closed") << false;
    }
    void exitFlow()
    {
        QFETCH(bool, byButton);
        Harness h;
        h.main->MDIForm_Load();
        h.settle();
        QPointer<QMdiSubWindow> reg = h.window("frmReg");
        QStringList heard;
        // Listening starts after registration has settled, so the list holds only what closing
        // causes. The listener refers to this local list and is removed before the comparison.
        setAnnouncementListener([&heard](const QString &text) { heard << text; });
        QVERIFY(h.main->close());
        h.settle();
        setAnnouncementListener({});
        QVERIFY(reg.isNull()); // children destroyed without asking
        QVERIFY(h.messages.isEmpty());
        QPointer<QWidget> farewell;
        // The farewell window is a top-level widget, not a child screen, so the registry is no
        // place to look for it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmUnload" && w->isVisible())
                farewell = w;
        QVERIFY(farewell);
        // Its thanks are said as it shows, once.
        QCOMPARE(heard, QStringList{farewell->findChild<QLabel *>("lbl1")->text()});
        if (byButton) {
            auto *exit = farewell->findChild<QPushButton *>("cmbExit");
            QTest::mouseClick(exit, Qt::LeftButton);
        } else {
            farewell->close();
        }
        h.settle();
        // Null means the window was deleted, not just hidden, whichever way it was closed.
        QVERIFY(farewell.isNull());
        // No window is left, which is what ends the program.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TstShell)
#include "tst_shell.moc"
