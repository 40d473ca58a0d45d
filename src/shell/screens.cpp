#include "screens.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "twips.h"

Screen::Screen(Context &c, QWidget *parent) : QWidget(parent), ctx(c) {}

void Screen::place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void Screen::setClientTwips(int width, int height) { setFixedSize(twipsToPx(width), twipsToPx(height)); }

void Screen::CenterForm() { ::CenterForm(ctx.mainWindow, ctx.screens.window(objectName())); }

ScreenWindow::ScreenWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    // A title bar with no close, minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void ScreenWindow::closeEvent(QCloseEvent *e)
{
    if (closable_)
        QMdiSubWindow::closeEvent(e);
    else
        e->ignore();
}

ScreenModel::ScreenModel(QMdiArea *area, QWidget *mainWindow, Module1 &state, CardPictures &pictures)
    : QObject(area), area_(area), ctx_{state, *this, pictures, mainWindow}
{
    connect(area_, &QMdiArea::subWindowActivated, this, &ScreenModel::activated);
}

void ScreenModel::registerScreen(const QString &name, Factory factory) { factories_[name] = std::move(factory); }

Screen *ScreenModel::ref(const QString &name)
{
    if (ScreenWindow *w = window(name))
        return static_cast<Screen *>(w->widget());
    return nullptr;
}

ScreenWindow *ScreenModel::window(const QString &name)
{
    if (auto it = loaded_.constFind(name); it != loaded_.cend() && *it)
        return *it;
    const Factory factory = factories_.value(name);
    Q_ASSERT_X(factory, "ScreenModel", qPrintable(QStringLiteral("no screen named ") + name));
    if (!factory)
        return nullptr;
    Screen *screen = factory(ctx_);
    screen->setObjectName(name);
    auto *w = new ScreenWindow;
    w->setObjectName(name + QStringLiteral("Window"));
    w->setWidget(screen);
    w->setWindowTitle(screen->windowTitle());
    w->setAttribute(Qt::WA_DeleteOnClose);
    area_->addSubWindow(w);
    w->hide();
    w->adjustSize();
    w->setFixedSize(w->sizeHint());
    loaded_.insert(name, w);
    screen->Form_Load();
    return w;
}

void ScreenModel::show(const QString &name)
{
    ScreenWindow *w = window(name);
    w->show();
    w->raise();
    area_->setActiveSubWindow(w);
}

void ScreenModel::hide(const QString &name) { window(name)->hide(); }

void ScreenModel::unload(const QString &name)
{
    QPointer<ScreenWindow> w = loaded_.take(name);
    if (!w)
        return;
    w->hide();
    // Often called from one of the screen's own handlers: destroy it once that returns.
    w->deleteLater();
}

void ScreenModel::setEnabled(const QString &name, bool enabled) { window(name)->setEnabled(enabled); }

void ScreenModel::unloadAll()
{
    const auto windows = loaded_.values();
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
            if (screen && window && loaded_.value(screen->objectName()) == window)
                screen->Form_Activate();
        },
        Qt::QueuedConnection);
}

void CenterForm(QWidget *parent, QWidget *child)
{
    const QSize p = parent->frameGeometry().size();
    const QSize c = child->frameGeometry().size();
    child->move(centeredPosition(p.width() * 15.0f, p.height() * 15.0f, c.width() * 15.0f, c.height() * 15.0f));
}
