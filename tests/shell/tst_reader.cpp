// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser's page is told a screen reader would find in the windows:
// every screen's controls by role and name, the focus, and a new description
// only after something changed.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QtTest>

#include "cards/catalogue.h"
#include "harness.h"
#include "players/savefile.h"
#include "shell/message.h"
#include "shell/reader.h"

namespace {

struct Node {
    QString line; // "role:name", "role:name=value" with a value
    QString name;
    QString id;
    bool focused;
    QString path; // the roles and names of the nodes above it
};

void flatten(const QJsonArray &nodes, QList<Node> &into, const QString &path = {})
{
    for (const auto &v : nodes) {
        const QJsonObject n = v.toObject();
        QString line = n["role"].toString() + ':' + n["name"].toString();
        if (n.contains("value"))
            line += '=' + n["value"].toString();
        if (n["disabled"].toBool())
            line += " (disabled)";
        if (n["selected"].toBool())
            line += " (selected)";
        into.append({line, n["name"].toString(), n["id"].toString(), n["focused"].toBool(), path});
        flatten(n["items"].toArray(), into, path + '/' + line);
    }
}

QList<Node> described()
{
    QList<Node> nodes;
    flatten(QJsonDocument::fromJson(Reader::describe()).array(), nodes);
    return nodes;
}

QStringList lines(const QList<Node> &nodes)
{
    QStringList l;
    for (const Node &n : nodes)
        l << n.line;
    return l;
}

// The focused nodes below the windows: a list with the focus is told by its
// current item, so one node alone, which the page points the screen reader at.
QStringList focusedLines(const QList<Node> &nodes)
{
    QStringList found;
    for (const Node &n : nodes)
        if (n.focused && !n.line.startsWith("dialog:") && !n.line.startsWith("alertdialog:"))
            found << n.line;
    for (const Node &n : nodes)
        if (n.focused && n.line.startsWith("option:"))
            found.removeAll(n.path.section('/', -1));
    return found;
}

struct Game : Harness {
    Game()
    {
        rnd.endless = true;
        QDir().mkdir("save");
        QByteArray mask = InitialMask;
        writeSave(QStringLiteral("Клава"), mask, rnd);
        main->MDIForm_Load();
        settle();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    void toTable()
    {
        key(Qt::Key_Down);
        click("frmReg", "butGo");
        key(Qt::Key_Down);
        rnd.endless = false;
        rnd.values.append(0.0f); // the computer stakes its first card
        click("frmCard", "CmbGo");
    }
};

} // namespace

class TstReader : public QObject {
    Q_OBJECT
private slots:
    // A screen left open by a case (the exit screen, a message) goes with it.
    void cleanup()
    {
        setMessageLoops(true);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        Harness::settle();
    }

    // Each screen as a screen reader finds it: the dialog named by its title,
    // what is in it, and where the focus is.
    void eachScreen_data()
    {
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("focus");
        QTest::newRow("registration")
            << "" << QStringList{"dialog:Регистрация", ":Выберите имя игрока или введите новое имя:",
                                 ":Зарегистрированные игроки:",
                                 "combobox:имя игрока=Выберите имя игрока или введите свое", "listbox:",
                                 "option:Клава", "button:Начать игру"}
            << "combobox:имя игрока=Выберите имя игрока или введите свое";
        QTest::newRow("a name chosen")
            << "down" << QStringList{"combobox:имя игрока=Клава", "option:Клава"} << "combobox:имя игрока=Клава";
        QTest::newRow("stakes") << "stakes"
                                << QStringList{"dialog:Список карт", "listbox:ваши карты", "option:6 буби (selected)",
                                               "option:6 крести", "option:6 пики", "option:6 черви", "img:6 буби",
                                               "button:Вперед"}
                                << "option:6 буби (selected)";
        QTest::newRow("stakes, on to the button")
            << "stakes tab" << QStringList{"option:6 буби (selected)", "button:Вперед"} << "button:Вперед";
        QTest::newRow("table") << "table"
                               << QStringList{"dialog:Игра", ":Компьютер поставил 7 буби", "img:7 буби",
                                              "img:рубашка", ":Игровой баланс: -", ":Количество побед: -",
                                              ":Количество очков: -", "button:Сдача"}
                               << "button:Сдача";
        QTest::newRow("a hand dealt") << "dealt"
                                      << QStringList{"img:10 буби", "img:9 буби", "img:рубашка",
                                                     ":Количество очков: 19", "button:Еще", "button:Хватит"}
                                      << "button:Еще";
        QTest::newRow("a message") << "message"
                                   << QStringList{"dialog:Регистрация", "alertdialog:Morvast=Имя игрока не может быть пустым.",
                                                  ":Имя игрока не может быть пустым.", "button:OK"}
                                   << "button:OK";
        QTest::newRow("the rules")
            << "rules" << QStringList{"dialog:Правила", "button:Закрыть"} << "document:Правила игры=Карты и очки*";
        QTest::newRow("exit screen")
            << "exit" << QStringList{"dialog:Выход", "group:рамка: сайт игры", "textbox:сайт игры=morvast.example",
                                     "button:Выход"}
            << "button:Выход";
    }
    void eachScreen()
    {
        QFETCH(QString, reach);
        QFETCH(QStringList, present);
        QFETCH(QString, focus);
        Game g;
        if (reach == "down")
            g.key(Qt::Key_Down);
        if (reach.startsWith("stakes")) {
            g.key(Qt::Key_Down);
            g.click("frmReg", "butGo");
            g.key(Qt::Key_Down);
        }
        if (reach == "stakes tab")
            g.key(Qt::Key_Tab);
        if (reach == "table" || reach == "dealt")
            g.toTable();
        if (reach == "dealt") {
            g.rnd.cards({17, 13, 18, 9});
            g.click("frmGame", "CmbSdacha");
        }
        if (reach == "message") {
            setMessageHandler({});
            setMessageLoops(false);
            QApplication::focusWidget()->findChild<QLineEdit *>()->clear();
            g.click("frmReg", "butGo");
        }
        if (reach == "exit") {
            g.main->close();
            Harness::settle();
        }
        if (reach == "rules") {
            g.key(Qt::Key_F1);
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "txtRules");
        }
        const QList<Node> nodes = described();
        const QStringList seen = lines(nodes);
        // Whether a closed combo box's current name is also selected differs
        // between Qt versions: a row that does not say it takes either.
        for (const QString &p : present)
            QVERIFY2(seen.contains(p) || seen.contains(p + " (selected)"), qPrintable(p + " not in " + seen.join(" | ")));
        // A focus ending in * is told by how it begins (a whole text).
        const QStringList focused = focusedLines(nodes);
        if (focus.endsWith('*')) {
            QCOMPARE(focused.size(), 1);
            QVERIFY2(focused.first().startsWith(focus.chopped(1)), qPrintable(focused.first().left(80)));
        } else {
            QCOMPARE(focused, QStringList{focus});
        }
        // Nothing a player reaches is nameless, and the covered cards are never told.
        for (const Node &n : nodes) {
            QVERIFY2(!n.name.isEmpty() || n.line == "listbox:", qPrintable(n.path + '/' + n.line));
            if (reach == "dealt")
                QVERIFY2(!n.line.contains("10 крести") && !n.line.contains("8 буби"), qPrintable(n.line));
        }
    }

    // The name list opened (Alt+Down) is told once, inside its dialog: not
    // also as the popup's own window, under the same ids, ahead of the dialog.
    void openListOnce()
    {
        Game g;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        auto *combo = g.control<QComboBox>("frmReg", "cmbReg");
        QTRY_VERIFY(combo->view()->isVisible());
        Harness::settle();
        const QList<Node> nodes = described();
        QStringList ids;
        for (const Node &n : nodes) {
            QVERIFY2(!ids.contains(n.id), qPrintable("id " + n.id + " twice: " + n.path + '/' + n.line));
            ids << n.id;
        }
        int options = 0;
        for (const Node &n : nodes)
            if (n.line.startsWith("option:Клава")) {
                ++options;
                QVERIFY2(n.path.startsWith("/dialog:Регистрация"), qPrintable(n.path));
            }
        QCOMPARE(options, 1);
        QVERIFY2(!nodes.isEmpty() && nodes.first().line == "dialog:Регистрация", qPrintable(lines(nodes).join(" | ")));
        combo->hidePopup();
    }

    // The main window is the page's canvas: its own frame and title are not
    // told again, and no window's title bar or frame is either.
    void noFrames()
    {
        Game g;
        const QStringList seen = lines(described());
        QVERIFY2(!seen.contains("dialog:Morvast"), qPrintable(seen.join(" | ")));
        QCOMPARE(seen.first(), QStringLiteral("dialog:Регистрация"));
    }

    // A node keeps its id while its widget lives, so the page changes an
    // element instead of making it again.
    void idsStay()
    {
        Game g;
        g.toTable();
        auto idOf = [](const QString &line) { // the player's label is the last of the two
            QString id;
            for (const Node &n : described())
                if (n.line == line)
                    id = n.id;
            return id;
        };
        const QString label = idOf(":Количество очков: -");
        QVERIFY(!label.isEmpty());
        g.rnd.cards({17, 13, 18, 9});
        g.click("frmGame", "CmbSdacha");
        QCOMPARE(idOf(":Количество очков: 19"), label);
    }

    // The follower tells the page once at the start, once after each event
    // that changed something, and never the same description twice running.
    void followsChanges()
    {
        Game g;
        QList<QByteArray> told;
        const auto follower = Reader::follow([&](const QByteArray &d) { told << d; });
        Harness::settle();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.last(), Reader::describe());
        g.key(Qt::Key_Down); // a name comes into the field
        QCOMPARE(told.size(), 2);
        QVERIFY(told.last().contains("\"value\":\"Клава\""));
        g.key(Qt::Key_Down); // past the last name, nothing changes
        QCOMPARE(told.size(), 2);
        Harness::typeText(QApplication::focusWidget(), QStringLiteral("а")); // one letter, one description
        Harness::settle();
        QCOMPARE(told.size(), 3);
        QVERIFY(told.last().contains("\"value\":\"Клаваа\""));
        g.click("frmReg", "butGo");
        QCOMPARE(told.size(), 4);
        QVERIFY(told.last().contains("Список карт"));
        QVERIFY(!told.last().contains("Регистрация"));
    }
};

QTEST_MAIN(TstReader)
#include "tst_reader.moc"
