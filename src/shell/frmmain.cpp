// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmmain.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "../assets/cardpictures.h"
#include "../platform.h"
#include "frmrules.h"
#include "frmunload.h"
#include "look.h"
#include "twips.h"

namespace {
// The area that holds the screens, as a screen reader meets it: a plain
// container of the screens, passed over in silence, where Qt's "layered
// pane" was spoken before every screen's title.
class ScreensArea : public QAccessibleWidget {
public:
    explicit ScreensArea(QMdiArea *area) : QAccessibleWidget(area, QAccessible::Client) {}
    QList<QMdiSubWindow *> screens() const { return static_cast<QMdiArea *>(widget())->subWindowList(); }
    int childCount() const override { return int(screens().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QMdiSubWindow *> s = screens();
        return index >= 0 && index < s.size() ? QAccessible::queryAccessibleInterface(s.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(screens().indexOf(qobject_cast<QMdiSubWindow *>(child->object()))) : -1;
    }
};

[[maybe_unused]] QAccessibleInterface *screensAreaFactory(const QString &, QObject *object)
{
    if (auto *area = qobject_cast<QMdiArea *>(object); area && area->objectName() == QLatin1String("mdiArea"))
        return new ScreensArea(area);
    return nullptr;
}
} // namespace

FrmMain::FrmMain(Module1 &state, CardPictures &pictures, QWidget *parent) : QMainWindow(parent)
{
    // A browser's page describes the screens itself.
    if constexpr (!platform::MirrorsScreens) {
        static const bool installed = (QAccessible::installFactory(screensAreaFactory), true);
        Q_UNUSED(installed)
    }
    setObjectName(MainWindowName.toString());
    setWindowTitle(QStringLiteral("Morvast"));
    setWindowIcon(CardPictures::icon());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(SystemColor11);
    setCentralWidget(area_);
    resize(twipsToPx(11880), twipsToPx(8595));
    screens_ = new ScreenModel(area_, this, state, pictures);
    area_->viewport()->installEventFilter(this);
    // Back from a list or a menu that closed: Orca hears of the field's
    // focus, then of this window becoming active, which it takes for the
    // focus. The focus is told again after.
    if constexpr (platform::RetellsFocusOnActivation) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
            if (now && now == windowHandle())
                QTimer::singleShot(0, this, [] {
                    if (QWidget *focus = QApplication::focusWidget())
                        tellFocus(focus);
                });
        });
    }
    // The rules from every window, the exit screen's too, while the game runs.
    FrmRules::listenForF1(this);
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A page that changes size (turned from landscape to portrait, or a note
    // making room beside the game, then gone) would cut the screen it had
    // centred, or leave it off centre: that screen is centred again in the
    // new size. One that the player has moved stays, while it fits.
    if (watched == area_->viewport() && event->type() == QEvent::Resize && followThePage_) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        const QRect room = area_->viewport()->rect();
        const QSize grown = resize->size() - resize->oldSize();
        for (QMdiSubWindow *w : area_->subWindowList()) {
            if (!w->isVisible())
                continue;
            const QPoint centredBefore = centredIn(this, w) - QPoint(grown.width() / 2, grown.height() / 2);
            const bool wasCentred = resize->oldSize().isValid() && (w->pos() - centredBefore).manhattanLength() <= 2;
            if (wasCentred || !room.contains(w->geometry()))
                CenterForm(this, w);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::MDIForm_Load()
{
    ScreenWindow *reg = screens_->window(ScreenId::Reg);
    CenterForm(this, reg);
    screens_->show(ScreenId::Reg);
    // The frame of the main window is known only once the window manager has
    // mapped it: until the screen is first painted, centre it again as news
    // of the main window's size or position comes in.
    new PlaceUntilPainted(this, reg, [this, reg] { CenterForm(this, reg); });
}

void FrmMain::closeEvent(QCloseEvent *e)
{
    // Children go first, without asking or saving: a match in progress is abandoned.
    screens_->unloadAll();
    MDIForm_Unload();
    e->accept();
}

void FrmMain::MDIForm_Unload()
{
    auto *farewell = new FrmUnload(frameMargins(this));
    farewell->show();
}
