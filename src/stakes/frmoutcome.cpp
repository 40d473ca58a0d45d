// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmoutcome.h"

#include <QLabel>
#include <QPushButton>

#include "../assets/cardpictures.h"
#include "../shell/look.h"
#include "../shell/message.h"

// Builds the win and lose screens on one shared body: the two subclasses supply the outcome, a
// Layout of texts, names and left edges, and the button's slot. Loading settles the match and
// fills the label, the first show announces that label, and the button leads back to the stakes.
// Loading has to come before the first show, because what is announced is whatever text the label
// holds then.
FrmOutcome::FrmOutcome(Context &c, Outcome outcome, const Layout &l) : Screen(c), outcome_(outcome)
{
    setWindowTitle(l.caption);
    setClientTwips(5730, 7410);

    message = new QLabel(l.labelText, this);
    message->setObjectName(l.labelName);
    message->setFont(screenFont(QStringLiteral("Times New Roman"), 12, true, true));
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    place(message, l.labelLeft, 120, 5655, 615);

    image = new QLabel(this);
    image->setObjectName(l.imageName);
    image->setScaledContents(true);
    image->setAccessibleName(tr("карта"));
    place(image, l.imageLeft, 840, 4260, 5820);

    button = new QPushButton(l.buttonText, this);
    button->setObjectName(l.buttonName);
    button->setAutoDefault(true);
    place(button, l.buttonLeft, 6840, 1695, 495);
}

void FrmOutcome::Form_Load()
{
    CenterForm();
    // This moves the card in ctx.state and rewrites the save, so one match needs exactly one load.
    const OutcomeResult r = settleMatch(ctx.state, outcome_);
    message->setText(r.message);
    button->setFocus();
    if (!r.saveError.isEmpty())
        showLoadMessage(r.saveError);
}

void FrmOutcome::showEvent(QShowEvent *e)
{
    Screen::showEvent(e);
    if (!announced_) {
        announced_ = true;
        announce(message, message->text());
    }
}

void FrmOutcome::showCard(const QString &card) { ctx.pictures.ShowCardPicture(image, card); }

void FrmOutcome::backToStakes()
{
    ctx.screens.show(ScreenId::Card);
    ctx.screens.unload(ScreenId::Game);
    // This screen's own unload comes last, so that no later statement here uses it.
    ctx.screens.unload(id());
}

// The three numbers are left edges in twips, in Layout's order: 735 puts the picture at 49 pixels.
FrmVins::FrmVins(Context &c)
    : FrmOutcome(c, Outcome::Won,
                 {tr("Победа"), QStringLiteral("lblVins"), tr("Поздравляю! Вы выиграли"),
                  QStringLiteral("imgCardVins"), QStringLiteral("cmbYes"), tr("Ура"), 38, 735, 2018})
{
    connect(button, &QPushButton::clicked, this, &FrmVins::cmbYes_Click);
}

FrmLose::FrmLose(Context &c)
    : FrmOutcome(c, Outcome::Lost,
                 {tr("Поражение"), QStringLiteral("lblLose"), tr("Поражение. Вы проиграли "),
                  QStringLiteral("imgCardLose"), QStringLiteral("cmbNo"), tr("OK"), 45, 780, 1838})
{
    connect(button, &QPushButton::clicked, this, &FrmLose::cmbNo_Click);
}
