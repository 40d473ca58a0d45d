#include "frmcard.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "../assets/cardpictures.h"
#include "../shell/look.h"
#include "../shell/message.h"
#include "transfer.h"

FrmCard::FrmCard(Context &c) : Screen(c)
{
    setWindowTitle(QStringLiteral("Список карт"));
    setClientTwips(8400, 7425);

    auto *lbl4 = new QLabel(
        QStringLiteral("Это список ваших карт. Выберите одну карту для ставки и давайте начнем игру:"), this);
    lbl4->setObjectName(QStringLiteral("lbl4"));
    lbl4->setFont(screenFont(QStringLiteral("Arial"), 14.25, true));
    lbl4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl4->setWordWrap(true);
    place(lbl4, 120, 120, 8175, 735);

    lsbCard = new QListWidget(this);
    lsbCard->setObjectName(QStringLiteral("lsbCard"));
    place(lsbCard, 120, 1080, 3255, 5715);
    connect(lsbCard, &QListWidget::currentRowChanged, this, &FrmCard::lsbCard_Click);

    imgCard = new QLabel(this);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->setScaledContents(true);
    imgCard->setFrameStyle(QFrame::Box | QFrame::Plain);
    place(imgCard, 4080, 1080, 4260, 5760);

    CmbGo = new QPushButton(QStringLiteral("Вперед"), this);
    CmbGo->setObjectName(QStringLiteral("CmbGo"));
    CmbGo->setAutoDefault(true);
    place(CmbGo, 2378, 6960, 4455, 435);
    connect(CmbGo, &QPushButton::clicked, this, &FrmCard::CmbGo_Click);

    setTabOrder(lsbCard, CmbGo);
}

void FrmCard::Form_Load()
{
    CenterForm();
    lsbCard->addItems(stakeList(ctx.state));
    lsbCard->setCurrentRow(-1);
    lsbCard->setFocus();
}

void FrmCard::Form_Activate()
{
    if (leaving_ || lsbCard->count() > 0)
        return;
    leaving_ = true;
    ShowMessage(ctx.mainWindow, NoCardsMessage);
    Module1 &m = ctx.state;
    m.PlayerCards.clear();
    m.CompCards.clear();
    m.PlayerCardCount = 0;
    m.CompCardCount = 0;
    ctx.screens.show(QStringLiteral("frmReg"));
    ctx.screens.unload(objectName());
}

void FrmCard::lsbCard_Click()
{
    const QListWidgetItem *item = lsbCard->currentItem();
    if (item)
        ctx.pictures.ShowCardPicture(imgCard, item->text());
}

void FrmCard::CmbGo_Click()
{
    const QListWidgetItem *item = lsbCard->currentRow() >= 0 ? lsbCard->currentItem() : nullptr;
    const QString selected = item && item->isSelected() ? item->text() : QString();
    switch (chooseStake(lsbCard->count(), selected)) {
    case StakeChoice::AllCards:
        ShowMessage(ctx.mainWindow, AllCardsMessage);
        return;
    case StakeChoice::NoSelection:
        ShowMessage(ctx.mainWindow, NoSelectionMessage);
        return;
    case StakeChoice::Start:
        ctx.state.PlayerStake = selected;
        ctx.screens.show(QStringLiteral("frmGame"));
        ctx.screens.unload(objectName());
        return;
    }
}
