// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmunload.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "look.h"
#include "screens.h"
#include "twips.h"

namespace {

QFont timesFont(double points, bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The window has no layout, so `r` is final: the text wraps inside it and a translation has to fit
// there too.
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect r)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(timesFont(14.25, false));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setGeometry(r);
    return l;
}

// The frame and the address box are siblings, so both rectangles are in the window's coordinates,
// and the box, made second, is drawn above the frame. Only the box is returned, for the tab order.
QLineEdit *frameWithAddress(QWidget *parent, const char *frameName, QRect frameRect, const char *boxName,
                            const QString &address, QRect boxRect, const QString &what)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(frameName));
    // A free function has no tr(), so the context is spelled out as the class name, the one tr()
    // uses in the class.
    f->setAccessibleName(QCoreApplication::translate("FrmUnload", "рамка: %1").arg(what));
    f->setFrameShape(QFrame::Box);
    f->setGeometry(frameRect);
    auto *t = new QLineEdit(address, parent);
    t->setObjectName(QString::fromUtf8(boxName));
    t->setFont(timesFont(21.75, true));
    t->setAlignment(Qt::AlignCenter);
    // Read-only, but reachable by keyboard and selectable, so an address can be copied.
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::StrongFocus);
    t->setAccessibleName(what);
    t->setGeometry(boxRect);
    return t;
}

} // namespace

FrmUnload::FrmUnload(const QMargins &frame, QWidget *parent) : QWidget(parent)
{
    setObjectName(ExitScreenName.toString());
    setWindowTitle(tr("Выход"));
    // close() leads to deletion, so the window has to be made with new, and nobody may use a plain
    // pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt::Dialog makes it a window of its own even when it has a parent; a plain QWidget would be
    // drawn inside that parent.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPx(5775), twipsToPx(7425));

    // Labels first, so the frames, boxes and button are drawn above them.
    label(this, "lbl1",
          tr("Спасибо за то, что провели время в Morvast. Свои пожелания и рекомендации Вы можете "
                         "высказать на нашем сайте, там же Вы можете скачать новую версию игры, а также изучить "
                         "полные правила:"),
          twipsRect(120, 120, 5535, 2535));
    label(this, "txtRobota",
          tr("Надоело играть, хотите зарабатывать деньги? Тогда зайдите на наш сайт, и вы узнаете о "
                         "самых прогрессивных формах работы в Internet. Это доступно каждому!"),
          twipsRect(120, 2880, 5535, 1335));
    label(this, "txtSearch",
          tr("Хотите найти в Internet информацию, MP3, Crack, рефераты, тогда зайдите на наш сайт и вы "
                         "получите лучшие возможности поиска в сети Internet"),
          twipsRect(120, 4800, 5535, 1335));
    // The first label reaches down to 120 + 2535 = 2655 twips, past this frame's top at 2040, so
    // the stacking order matters. The box starts 120 below the frame's top and ends at 2880, 15
    // above its bottom at 2895.
    QLineEdit *site = frameWithAddress(this, "Рамка1", twipsRect(0, 2040, 5775, 855), "tbMorvast",
                                       QStringLiteral("morvast.example"), twipsRect(960, 2160, 4095, 720),
                                       tr("сайт игры"));
    QLineEdit *work = frameWithAddress(this, "frmRabota", twipsRect(0, 4080, 5775, 735), "tbrabota",
                                       QStringLiteral("rabota.example"), twipsRect(960, 4200, 4095, 600),
                                       tr("сайт о работе в интернете"));
    QLineEdit *search = frameWithAddress(this, "frmSearch", twipsRect(0, 6000, 5775, 735), "tbsearch",
                                         QStringLiteral("poisk.example"), twipsRect(960, 6120, 4095, 585),
                                         tr("поисковый сайт"));

    auto *exit = new QPushButton(tr("Выход"), this);
    exit->setObjectName(QStringLiteral("cmbExit"));
    exit->setGeometry(twipsRect(2160, 6840, 1575, 495));
    exit->setDefault(true);
    // The window is not shown yet: it remembers this child and gives it the keys once it becomes
    // active.
    exit->setFocus();
    connect(exit, &QPushButton::clicked, this, &FrmUnload::cmbExit_Click);
    // The button first, then the three addresses from top to bottom.
    setTabOrder(exit, site);
    setTabOrder(site, work);
    setTabOrder(work, search);

    // Set before the call below, which reads it while the window has no real frame.
    expectedFrame_ = frame;
    centre();
}

// May run repeatedly: each call works out the target afresh from the screen and the frame known by
// then. Without a screen the window stays where it is.
void FrmUnload::centre()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The frame as the window manager drew it, once it has said; until then the expected one.
    const QMargins frame = frameGeometry() == geometry() ? expectedFrame_ : frameMargins(this);
    // Taskbars are left out, so the area need not start at 0,0; hence its corner is added to the
    // target.
    const QRect area = s->availableGeometry();
    // Margins count on both sides: a width of 400 with 4 left and 4 right makes 408.
    const QSize outer = size().grownBy(frame);
    // A top-level window is moved by its outer top-left corner.
    const QPoint target = area.topLeft()
                          + centeredPosition(area.width() * 15.0f, area.height() * 15.0f, outer.width() * 15.0f,
                                             outer.height() * 15.0f);
    // Once the window is in place, a further call moves nothing.
    if (pos() != target)
        move(target);
}

void FrmUnload::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The flag is never cleared, so a window hidden and shown again does not start this a second
    // time.
    if (!placing_) {
        placing_ = true;
        new PlaceUntilPainted(this, this, [this] { centre(); });
        // Its thanks, said as it shows: a screen reader would otherwise name
        // only the window and its button.
        if (auto *thanks = findChild<QLabel *>(QStringLiteral("lbl1")))
            announce(thanks, thanks->text());
    }
}

void FrmUnload::cmbExit_Click() { close(); }
