// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmgame.h"

#include <QLabel>
#include <QPushButton>

#include "../assets/cardpictures.h"
#include "../cards/catalogue.h"
#include "../shell/look.h"
#include "../shell/twips.h"
#include "../stakes/frmoutcome.h"

namespace {

// Builds an empty framed slot of 1125 by 1500 twips. The position is in twips and is converted
// here, whereas label() and button() take a rectangle that is already converted.
QLabel *cardSlot(QWidget *parent, const QString &name, int left, int top)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setContentsMargins(1, 1, 1, 1);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(twipsRect(left, top, 1125, 1500));
    return l;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect r, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setGeometry(r);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, QRect r)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setAutoDefault(true);
    return b;
}


} // namespace

FrmGame::FrmGame(Context &c) : Screen(c)
{
    setWindowTitle(tr("Игра"));
    setClientTwips(11100, 7650);
    fillBackground(this, SystemColor11);

    // Created back to front: the backs lie over the computer's first two
    // slots, the cover over the reward picture.
    for (int i = 0; i < 5; ++i) {
        // Steps of 1200 twips leave a gap of 75 between slots. Each name counts from 1 while the
        // index counts from 0, so imgComp1 sits at index 5 of slots_.
        slots_[Rules::Comp1 + i] = cardSlot(this, QStringLiteral("imgComp%1").arg(i + 1), 240 + 1200 * i, 1080);
        slots_[Rules::Moe1 + i] = cardSlot(this, QStringLiteral("imgMoe%1").arg(i + 1), 240 + 1200 * i, 5160);
    }
    // Form_Load gives the back to the other nine slots but not to this one, so it has to be set
    // here.
    ctx.pictures.ShowBack(slots_[Rules::Comp1]);
    slots_[Rules::Comp1]->setAccessibleName(BackName());
    imgCard = new QLabel(this);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->setScaledContents(true);
    imgCard->setGeometry(twipsRect(6720, 840, 4260, 5820));
    imgFon = new QLabel(this);
    imgFon->setObjectName(QStringLiteral("imgFon"));
    // The picture is not scaled, unlike imgCard's, so as PlaceCover shortens the label the picture
    // is cut off at the bottom instead of being squeezed.
    imgFon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgFon->setGeometry(twipsRect(6720, 840, 4260, 5760));
    ctx.pictures.ShowCover(imgFon);
    imgFon->setAccessibleName(tr("покрывало над ставкой компьютера"));
    // These two backs sit exactly on the computer's first two slots, at 240 and 240 + 1200 = 1440
    // twips. If the row moves, they must move with it.
    imgTemp = cardSlot(this, QStringLiteral("imgTemp"), 240, 1080);
    imgTemp1 = cardSlot(this, QStringLiteral("imgTemp1"), 1440, 1080);
    imgCard->setAccessibleName(tr("ставка компьютера"));
    imgTemp->hide();
    imgTemp1->hide();

    const QFont big = screenFont(QStringLiteral("Times New Roman"), 12, true);
    lblComp = label(this, QStringLiteral("lblComp"), QString(), twipsRect(6720, 240, 4215, 495), big);
    lblComp->setAutoFillBackground(true);
    lblComp->setBackgroundRole(QPalette::Button);
    label(this, QStringLiteral("Метка1"), tr("Внимание. Если игровой баланс будет равен 12, то Вы выиграете карту, которую поставил компьютер на кон, а "
             "если же он будет равен -6, то вы проиграете карту, которую поставили. За каждую вашу победу к игровому "
             "балансу прибавляется 2, а за каждое поражение отнимается 1."), twipsRect(240, 3240, 5295, 1455),
          screenFont(QStringLiteral("Times New Roman"), 9.75, true, true));
    lblBalans = label(this, QStringLiteral("lblBalans"), Rules::placeholder(Rules::BalancePrefix), twipsRect(240, 2760, 3135, 375), big);
    lblComp2 = label(this, QStringLiteral("lblComp2"), Rules::placeholder(Rules::WinsPrefix), twipsRect(240, 480, 5895, 375), big);
    lblComp1 = label(this, QStringLiteral("lblComp1"), Rules::placeholder(Rules::PointsPrefix), twipsRect(240, 120, 5895, 375), big);
    lblMoe2 = label(this, QStringLiteral("lblMoe2"), Rules::placeholder(Rules::WinsPrefix), twipsRect(240, 7200, 5655, 375), big);
    lblMoe1 = label(this, QStringLiteral("lblMoe1"), Rules::placeholder(Rules::PointsPrefix), twipsRect(240, 6840, 5775, 375), big);

    cmbNext = button(this, QStringLiteral("cmbNext"), tr("Еще"), twipsRect(6720, 6840, 1935, 615));
    cmbStop = button(this, QStringLiteral("cmbStop"), tr("Хватит"), twipsRect(9120, 6840, 1815, 615));
    // Spans the place of both play buttons, from 6720 to 10935 twips, so this button and that pair
    // must not be visible together. CmbSdacha_Click and betweenHands swap them.
    CmbSdacha = button(this, QStringLiteral("CmbSdacha"), tr("Сдача"), twipsRect(6720, 6840, 4215, 615));
    setTabOrder(cmbNext, cmbStop);
    setTabOrder(cmbStop, CmbSdacha);
    cmbNext->hide();
    cmbStop->hide();
    connect(CmbSdacha, &QPushButton::clicked, this, &FrmGame::CmbSdacha_Click);
    connect(cmbNext, &QPushButton::clicked, this, &FrmGame::cmbNext_Click);
    connect(cmbStop, &QPushButton::clicked, this, &FrmGame::cmbStop_Click);
}

void FrmGame::Form_Load()
{
    // Replaces the height of 5820 from the constructor, and the cover is then laid over exactly
    // the same rectangle.
    imgCard->setGeometry(twipsRect(6720, 840, 4260, 5760));
    imgFon->setGeometry(imgCard->geometry());
    CenterForm();
    for (QLabel *l : {slots_[Rules::Comp2], slots_[Rules::Comp3], slots_[Rules::Comp4], slots_[Rules::Comp5],
                      slots_[Rules::Moe1], slots_[Rules::Moe2], slots_[Rules::Moe3], slots_[Rules::Moe4],
                      slots_[Rules::Moe5], imgTemp, imgTemp1})
    {
        ctx.pictures.ShowBack(l);
        l->setAccessibleName(BackName());
    }
    // Has to run before the lines below, which read the CompStake it draws from the computer's
    // cards.
    Rules::startMatch(ctx.state);
    lblComp->setText(tr("Компьютер поставил %1").arg(CardTitle(ctx.state.CompStake)));
    announce(lblComp, lblComp->text());
    ctx.pictures.ShowCardPicture(imgCard, ctx.state.CompStake);
    CmbSdacha->setFocus();
}

void FrmGame::CmbSdacha_Click()
{
    cmbNext->show();
    cmbStop->show();
    // The focus moves before the button it is on goes, which would hand it
    // to the window's frame.
    cmbNext->setFocus();
    CmbSdacha->hide();
    // Clears the last hand from the table. apply() shows again just the slots that receive a card,
    // and the computer's first two stay hidden beneath their backs until a reveal.
    for (QLabel *slot : slots_)
        slot->hide();
    // Comes after the buttons are swapped because a deal can end the hand at once: with two aces
    // (22 points) apply() calls betweenHands(), which swaps them back. In the other order the play
    // buttons would be left showing with no hand in progress.
    apply(Rules::deal(ctx.state));
}

void FrmGame::cmbNext_Click() { apply(Rules::hit(ctx.state)); }

void FrmGame::cmbStop_Click() { apply(Rules::stand(ctx.state)); }

// Carries one step of the rules onto the table: cards, then labels, the spoken text, the reveal
// and the end of the hand. The rules have already updated ctx.state by now, so the points and
// balance read here are the new ones.
void FrmGame::apply(const Rules::Step &step)
{
    for (const Rules::PlacedCard &card : step.cards) {
        QLabel *slot = slots_[card.slot];
        ctx.pictures.ShowCardFace(slot, card.name);
        // The computer's first two cards arrive face down, under the backs,
        // and nothing may tell them before they are turned.
        if (Rules::dealtFaceDown(card.slot)) {
            // Comp1 goes to 0 and Comp2 to 1. The names are kept because the reveal may come in a
            // later step, whose cards no longer include these two.
            faceDown_[card.slot - Rules::Comp1] = card.name;
            // Must follow ShowCardFace, which puts the card's real name on the slot for screen
            // readers.
            slot->setAccessibleName(BackName());
            (card.slot == Rules::Comp1 ? imgTemp : imgTemp1)->show();
        } else {
            slot->show();
        }
    }
    const Rules::Labels &l = step.labels;
    const std::pair<QLabel *, const std::optional<QString> *> writes[] = {
        {lblMoe1, &l.playerPoints}, {lblComp1, &l.compPoints}, {lblMoe2, &l.playerWins},
        {lblComp2, &l.compWins},    {lblBalans, &l.balance},
    };
    for (const auto &[label, text] : writes)
        if (*text)
            label->setText(**text);
    // Needs faceDown_ filled by the loop above: when the computer is dealt two aces, the same step
    // both places its covered cards and reveals them.
    announce(this, Rules::saying(step, faceDown_, ctx.state).join(u'\n'));
    // Not every hand gets here: when the player wins with two aces or five cards, the computer's
    // first two cards stay covered.
    if (step.reveal) {
        imgTemp->hide();
        imgTemp1->hide();
        slots_[Rules::Comp1]->setAccessibleName(CardTitle(faceDown_[0]));
        slots_[Rules::Comp2]->setAccessibleName(CardTitle(faceDown_[1]));
        slots_[Rules::Comp1]->show();
        slots_[Rules::Comp2]->show();
    }
    if (step.handOver()) {
        // The balance was settled by the rules before this point. The table is made ready for
        // another deal first, and then CheckMatchEnd may open the outcome screen over it.
        PlaceCover();
        betweenHands();
        CheckMatchEnd();
    }
}

void FrmGame::betweenHands()
{
    // Shown and focused before the other two are hidden, for the same reason as in
    // CmbSdacha_Click: one of them may hold the focus.
    CmbSdacha->show();
    CmbSdacha->setFocus();
    cmbNext->hide();
    cmbStop->hide();
}

void FrmGame::PlaceCover()
{
    // The top moves down as the balance grows while the bottom stays at 6660 twips. A balance of 4
    // gives top 2780 and height 3880; 12 gives height 0, the whole picture uncovered. A negative
    // balance counts as 0, full cover.
    const Rules::Cover c = Rules::coverFor(ctx.state.GameBalance);
    imgFon->setGeometry(twipsRect(6720, c.top, 4260, c.height));
}

void FrmGame::CheckMatchEnd()
{
    // The balance is twice the player's wins less the computer's, so a win at 11 jumps to 13; the
    // limits are therefore tested as 12 or more and -6 or less.
    const Rules::MatchEnd end = Rules::matchEnd(ctx.state.GameBalance);
    if (end == Rules::MatchEnd::None)
        return;
    const bool won = end == Rules::MatchEnd::Won;
    const ScreenId screen = won ? ScreenId::Vins : ScreenId::Lose;
    // The card at stake is the loser's: the computer's after a won match, the player's own after a
    // lost one. The callback below holds its own copy, so later changes to ctx.state do not affect
    // it.
    const QString card = won ? ctx.state.CompStake : ctx.state.PlayerStake;
    // Referring to the outcome screen loads it: its load moves the card and
    // saves, and tells of a failed save before the screen appears.
    FrmOutcome *outcome = ctx.screens.ref<FrmOutcome>(screen);
    // Both screens are held through QPointer, which turns null if either is destroyed before the
    // callback runs; then nothing is shown.
    outcome->whenLoaded([this, self = QPointer<FrmGame>(this), outcome = QPointer<FrmOutcome>(outcome), screen, card] {
        if (!self || !outcome)
            return;
        outcome->showCard(card);
        ctx.screens.show(screen);
        // The table stays open behind the outcome screen but takes no more input, so no further
        // hand can be dealt in a finished match.
        ctx.screens.setEnabled(id(), false);
    });
}
