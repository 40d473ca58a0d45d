// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game is played, written once: the rules screen shows it, and the
// documentation quotes it, in the language in use.
#include <QCoreApplication>
#include <QList>
#include <QString>

struct RulesBlock {
    enum Kind { Heading, Paragraph, Item, Keys };
    Kind kind;
    QString text;
    // A row of the keys: where, and `text` is what the keys do there.
    QString where = {};
};

class RulesText {
    Q_DECLARE_TR_FUNCTIONS(RulesText)
public:
    // The page's bar and the browser's keys differ from a desktop's.
    enum class Where { Desktop, Browser };

    static QList<RulesBlock> blocks(Where where);
    // For the screen: headings, paragraphs, lists and the table of keys.
    static QString html(const QList<RulesBlock> &blocks);
    // For the documentation, as Markdown.
    static QString markdown(const QList<RulesBlock> &blocks);
    // Every line as a screen reader reads it, one block a line.
    static QString plain(const QList<RulesBlock> &blocks);
};
