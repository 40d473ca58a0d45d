// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>

#include "../assets/cardpictures.h"
#include "../cards/catalogue.h"
#include "../shell/look.h"
#include "../shell/message.h"
#include "transfer.h"

namespace {

// A picture with its border drawn over its edge: a border inside the label
// would shrink its contents and make every picture go through scaling, and a
// control of its own over it would be one more element for screen readers.
class FramedPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLabel::paintEvent(e);
        QPainter p(this);
        qDrawPlainRect(&p, rect(), palette().color(QPalette::WindowText), 1);
    }
};

// A list whose one selected card can be changed but not taken away: Ctrl with
// a click or Space, or a click below the last card, would otherwise leave the
// list empty under a shown picture.
class StakeList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        // A finger picks a card when it lifts (below), not when it lands or
        // moves: it may be starting a swipe, which only scrolls.
        if (fingerDown_ || byFinger(event))
            return QItemSelectionModel::NoUpdate;
        const QItemSelectionModel::SelectionFlags f = QListWidget::selectionCommand(index, event);
        return !index.isValid() || (f & QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : f;
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        scrolledAtPress_ = verticalScrollBar()->value();
        fingerDown_ = byFinger(e);
        QListWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QListWidget::mouseReleaseEvent(e);
        fingerDown_ = false;
        const QModelIndex index = indexAt(e->position().toPoint());
        if (byFinger(e) && index.isValid() && verticalScrollBar()->value() == scrolledAtPress_
            && QScroller::scroller(viewport())->state() == QScroller::Inactive)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }

private:
    static bool byFinger(const QEvent *event)
    {
        const auto *e = dynamic_cast<const QMouseEvent *>(event);
        return e && e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    }
    int scrolledAtPress_ = 0;
    bool fingerDown_ = false;
};

} // namespace

FrmCard::FrmCard(Context &c) : Screen(c)
{
    setWindowTitle(tr("Список карт"));
    setClientTwips(8400, 7425);

    auto *lbl4 = new QLabel(
        tr("Это список ваших карт. Выберите одну карту для ставки и давайте начнем игру:"), this);
    lbl4->setObjectName(QStringLiteral("lbl4"));
    lbl4->setFont(screenFont(QStringLiteral("Arial"), 14.25, true));
    lbl4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl4->setWordWrap(true);
    place(lbl4, 120, 120, 8175, 735);

    lsbCard = new StakeList(this);
    lsbCard->setObjectName(QStringLiteral("lsbCard"));
    place(lsbCard, 120, 1080, 3255, 5715);
    lsbCard->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbCard->setAccessibleName(tr("ваши карты"));
    // Selection, not the current row: the list makes its first row current on
    // focus without selecting it, and that must show nothing.
    connect(lsbCard, &QListWidget::itemSelectionChanged, this, &FrmCard::lsbCard_Click);
    lsbCard->installEventFilter(this);
    // A finger's swipe scrolls the list; a tap still picks a card, and the
    // mouse does what it always has.
    QScroller::grabGesture(lsbCard->viewport(), QScroller::TouchGesture);

    imgCard = new FramedPicture(this);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->setScaledContents(true);
    imgCard->setAccessibleName(tr("картинка выбранной карты"));
    place(imgCard, 4080, 1080, 4260, 5760);

    CmbGo = new QPushButton(tr("Вперед"), this);
    CmbGo->setObjectName(QStringLiteral("CmbGo"));
    CmbGo->setAutoDefault(true);
    place(CmbGo, 2378, 6960, 4455, 435);
    connect(CmbGo, &QPushButton::clicked, this, &FrmCard::CmbGo_Click);

    setTabOrder(lsbCard, CmbGo);
}

void FrmCard::Form_Load()
{
    CenterForm();
    // Each card shown by its name in the player's language, and kept by its key.
    for (const QString &card : stakeList(ctx.state)) {
        auto *item = new QListWidgetItem(CardTitle(card), lsbCard);
        item->setData(Qt::UserRole, card);
    }
    lsbCard->setCurrentRow(-1);
    lsbCard->setFocus();
}

void FrmCard::Form_Activate()
{
    if (leaving_ || lsbCard->count() > 0)
        return;
    leaving_ = true;
    ShowMessage(ctx.mainWindow, NoCardsMessage(), [this, self = QPointer<FrmCard>(this)] {
        if (!self)
            return;
        Module1 &m = ctx.state;
        m.PlayerCards.clear();
        m.CompCards.clear();
        m.PlayerCardCount = 0;
        m.CompCardCount = 0;
        ctx.screens.show(ScreenId::Reg);
        ctx.screens.unload(id());
    });
}

QString FrmCard::selectedCard() const
{
    const QList<QListWidgetItem *> items = lsbCard->selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(Qt::UserRole).toString();
}

bool FrmCard::eventFilter(QObject *watched, QEvent *event)
{
    // With nothing selected, the first arrow press selects the row in view
    // rather than moving past it.
    if (watched == lsbCard && event->type() == QEvent::KeyPress && lsbCard->count() > 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool arrow = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up;
        const bool space = key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier;
        if ((arrow || space) && lsbCard->selectedItems().isEmpty()) {
            lsbCard->setCurrentRow(std::max(lsbCard->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
            // The row in view may already be the current one, and then Qt
            // tells a screen reader nothing of the card the key chose.
            tellFocus(lsbCard, lsbCard->currentRow());
            if (!space)
                return true;
        }
        // Space chooses the card in view, or keeps the one chosen (it is
        // never taken away), and says which.
        if (space) {
            if (QListWidgetItem *item = lsbCard->currentItem()) {
                if (!item->isSelected())
                    lsbCard->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
                //: Said to a screen reader as Space keeps or makes the choice of a card to stake.
                announce(lsbCard, tr("Выбрана карта: %1.").arg(item->text()));
            }
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void FrmCard::lsbCard_Click()
{
    const QString card = selectedCard();
    if (!card.isEmpty())
        ctx.pictures.ShowCardPicture(imgCard, card);
}

void FrmCard::CmbGo_Click()
{
    const QString selected = selectedCard();
    switch (chooseStake(lsbCard->count(), selected)) {
    case StakeChoice::AllCards:
        ShowMessage(ctx.mainWindow, AllCardsMessage());
        return;
    case StakeChoice::NoSelection:
        ShowMessage(ctx.mainWindow, NoSelectionMessage());
        return;
    case StakeChoice::Start:
        ctx.state.PlayerStake = selected;
        ctx.screens.show(ScreenId::Game);
        ctx.screens.unload(id());
        return;
    }
}
