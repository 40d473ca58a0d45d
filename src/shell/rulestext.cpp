// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rulestext.h"

// Builds the rules of play as one list of typed blocks and turns such a list into HTML, Markdown
// or plain lines. blocks() supplies the translated text for a desktop or a browser; html(),
// markdown() and plain() each walk the list they are given from first to last and keep nothing
// between calls. The order of the blocks carries the grouping: neighbouring Item blocks become one
// list and neighbouring Keys blocks one table. Blocks hold their text without markup, so each
// renderer adds its own and deals with the characters that would clash with it.
QList<RulesBlock> RulesText::blocks(Where where)
{
    // Affects three rows of keys only: how to leave the game, how to open the rules, and the touch
    // row added at the end. All other blocks are the same in both places.
    const bool browser = where == Where::Browser;
    auto heading = [](const QString &t) { return RulesBlock{RulesBlock::Heading, t}; };
    auto para = [](const QString &t) { return RulesBlock{RulesBlock::Paragraph, t}; };
    auto item = [](const QString &t) { return RulesBlock{RulesBlock::Item, t}; };
    // Takes its arguments in reading order, place first, while RulesBlock stores the text before
    // the place; hence the swap.
    auto keys = [](const QString &where, const QString &t) { return RulesBlock{RulesBlock::Keys, t, where}; };
    // The part of the exit row that desktop and browser share. It is put in at %1 of either
    // sentence, so both translations must keep that marker.
    const QString exitScreen = tr("на экране выхода Enter нажимает «Выход», Tab проходит по трём адресам, "
                                  "Ctrl+C копирует адрес в фокусе.");
    // The order here is the order on the page. The Item blocks stand together to make a single
    // list, and the Keys blocks come last so that a row appended later still joins their table.
    // The scores and limits are written out in the sentences, so a change to the game's rules has
    // to be made here as well.
    QList<RulesBlock> b{
        heading(tr("Карты и очки")),
        para(tr("В колоде 36 карт: от шестёрки до туза в каждой из четырёх мастей (бубны, крести, пики, черви).")),
        para(tr("Шестёрка, семёрка, восьмёрка, девятка и десятка стоят столько очков, сколько на них написано. "
                "Валет стоит 2 очка, дама 3, король 4, туз 11. Картинки здесь стоят меньше, чем в других играх "
                "в двадцать одно.")),

        heading(tr("Раздача")),
        para(tr("«Сдача» раздаёт по две карты: вам открытыми, компьютеру рубашкой вверх. Каждая раздача идёт из "
                "полной колоды: карты прошлых раздач возвращаются в неё.")),
        para(tr("«Еще» даёт вам ещё одну карту, всего не больше трёх (пять карт на руке). «Хватит» передаёт ход "
                "компьютеру: он открывает свои карты и берёт новые, пока у него меньше 18 очков, тоже не больше "
                "трёх.")),
        para(tr("Раздача кончается так:")),
        item(tr("Два туза в первых двух картах — победа. Если они у обоих, побеждаете вы.")),
        item(tr("Больше 21 очка — перебор: эта сторона сразу проигрывает. Ваш перебор кончает раздачу до хода "
                "компьютера.")),
        item(tr("Пять карт, и в них не больше 21 очка, — победа, что бы ни было у другой стороны.")),
        item(tr("Иначе побеждает тот, у кого больше очков. Поровну — ничья, она не засчитывается никому.")),

        heading(tr("Партия")),
        para(tr("Партия идёт на две карты. На экране ставки вы выбираете свою карту и нажимаете «Вперед»; компьютер "
                "ставит одну из своих карт наугад. Стол называет её («Компьютер поставил …») и кладёт её картинку "
                "справа, под заслонку.")),
        para(tr("Каждая раздача, которую выиграли вы, прибавляет к игровому балансу 2, каждая, которую выиграл "
                "компьютер, отнимает 1; ничья баланс не меняет. Пока баланс выше нуля, каждое его очко сдвигает "
                "заслонку дальше с картинки; при 12 картинка открыта вся.")),
        para(tr("При балансе 12 и больше вы выигрываете карту компьютера, при −6 и меньше проигрываете свою. Экран "
                "итога говорит, какую, и коллекция сразу сохраняется.")),
        para(tr("Если закрыть игру посреди партии, партия пропадает: ни одна карта не переходит, и коллекция "
                "остаётся такой, какой была до неё.")),

        heading(tr("Игра")),
        para(tr("У нового игрока четыре шестёрки, остальные 32 карты у компьютера. Выиграйте все 36, и игра выиграна: "
                "экран ставки скажет об этом и больше партий не предложит. Проиграв последнюю карту, вы начинаете "
                "заново новым игроком.")),
        para(tr("На экране регистрации введите новое имя или выберите зарегистрированного игрока из списка и нажмите "
                "«Начать игру». Коллекция каждого игрока хранится под его именем.")),

        heading(tr("Клавиши")),
        para(tr("Вся игра проходит без мыши.")),
        keys(tr("Регистрация"),
             tr("имя набирается с клавиатуры; с подсказки Вниз или Page Down даёт первого зарегистрированного игрока "
                "и каждого следующего, Вверх или Page Up предыдущего; Alt+Вниз или F4 открывает список; Enter "
                "нажимает «Начать игру».")),
        keys(tr("Экран ставки"),
             tr("Вверх и Вниз выбирают карту (первое нажатие выбирает карту, которая видна), Home и End первую и "
                "последнюю, Пробел текущую; Tab, затем Enter нажимает «Вперед».")),
        keys(tr("Стол"), tr("фокус на кнопке, которую пора нажать: Enter или Пробел нажимает «Сдача», потом «Еще»; "
                            "Tab переходит к «Хватит».")),
        keys(tr("Экраны итога"), tr("Enter нажимает единственную кнопку.")),
        keys(tr("Сообщения"), tr("Enter отвечает OK.")),
        keys(tr("Выход"), browser ? tr("«Выйти из игры» в строке страницы вверху (Alt+F4 закрыл бы браузер); %1")
                                        .arg(exitScreen)
                                  : tr("Alt+F4 закрывает главное окно; %1").arg(exitScreen)),
        keys(tr("Правила"),
             (browser ? tr("F1 на любом экране или «Правила» в строке страницы вверху открывает эти правила;")
                      : tr("F1 на любом экране открывает эти правила;"))
                 + QLatin1Char(' ')
                 + tr("стрелки, Page Up и Page Down листают их; Escape, Enter или «Закрыть» закрывает, и игра идёт "
                      "дальше с того же места.")),
    };
    // Follows directly on the other Keys blocks, so html() and markdown() continue the open table
    // instead of starting a second one.
    if (browser)
        b << keys(tr("Телефон и планшет"), tr("касание нажимает кнопку и выбирает карту или имя; движение пальцем "
                                              "листает список карт и эти правила."));
    return b;
}

namespace {
// Applied to a block's text and place but not to the tags around them, so a "<" or "&" in a
// translation shows as itself.
QString escaped(const QString &t) { return t.toHtmlEscaped(); }
} // namespace

QString RulesText::html(const QList<RulesBlock> &blocks)
{
    QString out;
    // At most one of these is true between blocks, because a block of another kind closes the open
    // group before it starts its own.
    bool inList = false, inTable = false;
    for (const RulesBlock &b : blocks) {
        // Closing comes before the switch, so the end tag lands ahead of the new block. For Item,
        // Item, Paragraph the list opens at the first, stays open through the second and ends just
        // before the paragraph.
        if (inList && b.kind != RulesBlock::Item) {
            out += QLatin1String("</ul>");
            inList = false;
        }
        if (inTable && b.kind != RulesBlock::Keys) {
            out += QLatin1String("</table>");
            inTable = false;
        }
        switch (b.kind) {
        case RulesBlock::Heading: out += QLatin1String("<h3>") + escaped(b.text) + QLatin1String("</h3>"); break;
        case RulesBlock::Paragraph: out += QLatin1String("<p>") + escaped(b.text) + QLatin1String("</p>"); break;
        case RulesBlock::Item:
            if (!inList)
                out += QLatin1String("<ul>");
            inList = true;
            out += QLatin1String("<li>") + escaped(b.text) + QLatin1String("</li>");
            break;
        case RulesBlock::Keys:
            if (!inTable)
                out += QLatin1String("<table cellspacing=\"0\" cellpadding=\"3\">");
            inTable = true;
            out += QLatin1String("<tr><td valign=\"top\"><b>") + escaped(b.where)
                   + QLatin1String("</b></td><td valign=\"top\">") + escaped(b.text) + QLatin1String("</td></tr>");
            break;
        }
    }
    // A group that ends the input has no later block to close it. The output of blocks() ends in
    // Keys rows, so its table is closed here.
    if (inList)
        out += QLatin1String("</ul>");
    if (inTable)
        out += QLatin1String("</table>");
    return out;
}

QString RulesText::markdown(const QList<RulesBlock> &blocks)
{
    QString out;
    // The starting value decides nothing: `first` keeps it from being compared until a real block
    // has replaced it.
    RulesBlock::Kind last = RulesBlock::Heading;
    bool first = true;
    for (const RulesBlock &b : blocks) {
        // A blank line between blocks, but inside a list or a table.
        const bool together = !first && b.kind == last && (b.kind == RulesBlock::Item || b.kind == RulesBlock::Keys);
        // Each block already ends its own line, so one more newline makes the blank line.
        if (!first && !together)
            out += QLatin1Char('\n');
        // A Markdown table needs a header and a delimiter row. The header cells stay empty, as
        // each row names its place in its first column. A second run of Keys after another kind of
        // block gets a header again.
        if (b.kind == RulesBlock::Keys && !together)
            out += QLatin1String("| | |\n|---|---|\n");
        switch (b.kind) {
        case RulesBlock::Heading: out += QLatin1String("## ") + b.text + QLatin1Char('\n'); break;
        case RulesBlock::Paragraph: out += b.text + QLatin1Char('\n'); break;
        case RulesBlock::Item: out += QLatin1String("- ") + b.text + QLatin1Char('\n'); break;
        case RulesBlock::Keys:
            // A pipe in the text would end the cell early, so "a|b" is written "a/b". The
            // replacement edits in place, hence the copy of the const block's text.
            out += QLatin1String("| **") + b.where + QLatin1String("** | ") + QString(b.text).replace(u'|', u'/')
                   + QLatin1String(" |\n");
            break;
        }
        last = b.kind;
        first = false;
    }
    return out;
}

QString RulesText::plain(const QList<RulesBlock> &blocks)
{
    QStringList lines;
    // Only a Keys block needs both its fields, joined as "place: text"; the other kinds give their
    // text with nothing to mark a heading or a list item.
    for (const RulesBlock &b : blocks)
        lines << (b.kind == RulesBlock::Keys ? b.where + QLatin1String(": ") + b.text : b.text);
    // Newlines go only between blocks, so unlike markdown() the result has none added at its end,
    // and an empty list gives an empty string.
    return lines.join(QLatin1Char('\n'));
}
