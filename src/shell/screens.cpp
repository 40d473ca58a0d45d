// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QWindow>

#include "message.h"
#include "twips.h"

namespace {
// Indexed by the number of the ScreenId, so the order must follow the enum: Vins is 3 and finds
// "FrmVins". A name too few would still compile and leave an empty one at the end.
const std::array<QStringView, AllScreens.size()> ScreenNames{u"frmReg", u"frmCard", u"frmGame", u"FrmVins", u"frmLose"};
}

QString screenName(ScreenId id) { return ScreenNames[static_cast<size_t>(id)].toString(); }

// Matches exactly, case included: "FrmVins" is found, "frmVins" is not.
std::optional<ScreenId> screenNamed(QStringView name)
{
    for (ScreenId id : AllScreens)
        if (ScreenNames[static_cast<size_t>(id)] == name)
            return id;
    return std::nullopt;
}

Screen::Screen(Context &c, QWidget *parent) : QWidget(parent), ctx(c) {}

void Screen::place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void Screen::setClientTwips(int width, int height) { setFixedSize(twipsToPx(width), twipsToPx(height)); }

// The member's name hides the free function, hence the "::". It may be called from Form_Load,
// since window() has by then recorded this screen.
void Screen::CenterForm() { ::CenterForm(ctx.mainWindow, ctx.screens.window(id_)); }

void Screen::showLoadMessage(const QString &text)
{
    // Set before the message is shown, because with a waiting loop or a test handler the answer
    // comes before ShowMessage returns.
    loadHeld_ = true;
    // The screen may be unloaded while the message is open, so the answer looks for it through a
    // QPointer.
    ShowMessage(ctx.mainWindow, text, [self = QPointer<Screen>(this)] {
        if (!self)
            return;
        self->loadHeld_ = false;
        // The kept step is taken out before it runs, so a new one it may leave behind is not lost.
        if (auto next = std::exchange(self->afterLoad_, {}))
            next();
    });
}

void Screen::whenLoaded(std::function<void()> next)
{
    // Only one step is kept: a second call while the message is open replaces the first.
    if (loadHeld_)
        afterLoad_ = std::move(next);
    else
        next();
}

ScreenWindow::ScreenWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    // A title bar with no close, minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Tab goes round the screen's controls and never stops on its frame,
    // where a key does nothing and a screen reader hears only "frame".
    setFocusPolicy(Qt::ClickFocus);
}

void ScreenWindow::closeEvent(QCloseEvent *e)
{
    // Requests to close are ignored until allowClose() is called. The model's unload() and
    // unloadAll() destroy the window without coming through here.
    if (closable_)
        QMdiSubWindow::closeEvent(e);
    else
        e->ignore();
}

// Screens keep a reference to ctx_, so the model must outlive them.
ScreenModel::ScreenModel(QMdiArea *area, QWidget *mainWindow, Module1 &state, CardPictures &pictures)
    : QObject(area), area_(area), ctx_{state, *this, pictures, mainWindow}
{
    connect(area_, &QMdiArea::subWindowActivated, this, &ScreenModel::activated);
}

void ScreenModel::registerScreen(ScreenId id, Factory factory) { factories_[id] = std::move(factory); }

Screen *ScreenModel::ref(ScreenId id) { return static_cast<Screen *>(window(id)->widget()); }

ScreenWindow *ScreenModel::window(ScreenId id)
{
    if (auto it = loaded_.constFind(id); it != loaded_.cend() && *it)
        return *it;
    const QString name = screenName(id);
    const Factory factory = factories_.value(id);
    // Every identity is registered at start-up; a missing one is a programming error.
    if (!factory)
        qFatal("ScreenModel: no screen registered as %s", qPrintable(name));
    Screen *screen = factory(ctx_);
    screen->id_ = id;
    screen->setObjectName(name);
    auto *w = new ScreenWindow;
    w->setObjectName(name + QStringLiteral("Window"));
    // Into the area while it is empty: the area gives each window its parent
    // again, which an added window's every control would hear once more
    // (about 10 ms of a browser's start). Every screen centres itself after.
    area_->addSubWindow(w);
    w->setWidget(screen);
    w->setWindowTitle(screen->windowTitle());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->hide();
    w->adjustSize();
    w->setFixedSize(w->sizeHint());
    loaded_.insert(id, w);
    screen->Form_Load();
    return w;
}

void ScreenModel::show(ScreenId id)
{
    // The step may run much later, after a load message is answered, and the window may be gone by
    // then.
    QPointer<ScreenWindow> w = window(id);
    static_cast<Screen *>(w->widget())->whenLoaded([this, w] {
        if (!w)
            return;
        w->show();
        w->raise();
        area_->setActiveSubWindow(w);
    });
}

// Like any reference, this creates and loads a screen that is not there yet.
void ScreenModel::hide(ScreenId id) { window(id)->hide(); }

void ScreenModel::unload(ScreenId id)
{
    // Leaves the table at once, so a reference made before the old window is destroyed already
    // gets a fresh screen.
    QPointer<ScreenWindow> w = loaded_.take(id);
    if (!w)
        return;
    w->hide();
    // Often called from one of the screen's own handlers: destroy it once that returns.
    w->deleteLater();
}

void ScreenModel::setEnabled(ScreenId id, bool enabled) { window(id)->setEnabled(enabled); }

void ScreenModel::unloadAll()
{
    const auto windows = loaded_.values();
    // Cleared first, so isLoaded() is false for all of them while they are destroyed. Unlike
    // unload(), this deletes immediately and must not be called from a handler of one of these
    // screens.
    loaded_.clear();
    for (const auto &w : windows)
        delete w.data();
}

void ScreenModel::activated(QMdiSubWindow *w)
{
    auto *sw = qobject_cast<ScreenWindow *>(w);
    if (!sw)
        return;
    QPointer<Screen> screen = static_cast<Screen *>(sw->widget());
    QPointer<ScreenWindow> window = sw;
    // Queued, so the check sees the end of the handler that showed this screen.
    QMetaObject::invokeMethod(
        this,
        [this, screen, window] {
            // The screen may have been unloaded, or replaced under the same identity, since the
            // event was queued; only the window still in the table counts.
            if (screen && window && loaded_.value(screen->id()) == window)
                screen->Form_Activate();
        },
        Qt::QueuedConnection);
}

// Create it with new: it belongs to `painted` and deletes itself after the first paint. Expose
// events go to the native window, so that is watched too if it already exists.
PlaceUntilPainted::PlaceUntilPainted(QWidget *watched, QWidget *painted, std::function<void()> place)
    : QObject(painted), watched_(watched), window_(watched->windowHandle()), painted_(painted), place_(std::move(place))
{
    watched->installEventFilter(this);
    if (window_)
        window_->installEventFilter(this);
    if (painted != watched)
        painted->installEventFilter(this);
}

void PlaceUntilPainted::stop()
{
    if (watched_)
        watched_->removeEventFilter(this);
    if (window_)
        window_->removeEventFilter(this);
    painted_->removeEventFilter(this);
    deleteLater();
}

bool PlaceUntilPainted::eventFilter(QObject *object, QEvent *e)
{
    if (object == painted_ && e->type() == QEvent::Paint) {
        // Place first if the frame came with this very paint.
        if (object == watched_)
            place_();
        stop();
    } else if (object != painted_ || object == watched_) {
        // Moves and sizes of `painted` are passed over unless it is the watched widget itself.
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Expose)
            place_();
    }
    return false;
}

QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    // An outer corner at (100, 100) and an inner one at (104, 128) give 4 on the left and 28 on
    // top.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint centredIn(QWidget *parent, QWidget *child)
{
    const QSize p = parent->frameGeometry().size();
    const QSize c = child->frameGeometry().size();
    return centeredPosition(p.width() * 15.0f, p.height() * 15.0f, c.width() * 15.0f, c.height() * 15.0f);
}

void CenterForm(QWidget *parent, QWidget *child) { child->move(centredIn(parent, child)); }
