// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen model: each screen exists at most once and is addressed by its
// identity. The first reference creates it and runs its load handler before
// returning; unload destroys it, and the next reference creates a fresh one.
#include <QHash>
#include <QMargins>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QMdiArea;
class CardPictures;
class ScreenModel;
struct Module1;

// The game's child screens.
enum class ScreenId { Reg, Card, Game, Vins, Lose };
inline constexpr std::array AllScreens{ScreenId::Reg, ScreenId::Card, ScreenId::Game, ScreenId::Vins, ScreenId::Lose};

// The one table of screen names: each screen's object name, which tests and
// assistive technology see.
QString screenName(ScreenId id);
std::optional<ScreenId> screenNamed(QStringView name);
// The two windows outside the screen model.
inline constexpr QStringView MainWindowName = u"frmMain";
inline constexpr QStringView ExitScreenName = u"frmUnload";

// What every screen is handed: the run state and the shell's services.
struct Context {
    Module1 &state;
    ScreenModel &screens;
    CardPictures &pictures;
    QWidget *mainWindow;
};

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(Context &ctx, QWidget *parent = nullptr);
    virtual void Form_Load() {}
    // Runs from the event loop after the screen became the active window.
    virtual void Form_Activate() {}
    ScreenId id() const { return id_; }
    // Runs `next`, the steps that follow this screen's load, once the load is
    // done: at once, or when a message the load left open is answered.
    void whenLoaded(std::function<void()> next);

protected:
    // Places a control by its twips rectangle.
    static void place(QWidget *w, int left, int top, int width, int height);
    void setClientTwips(int width, int height);
    void CenterForm();
    // A message from the load: what follows the load waits for its answer.
    void showLoadMessage(const QString &text);

    Context &ctx;

private:
    friend class ScreenModel;
    ScreenId id_ = ScreenId::Reg;
    bool loadHeld_ = false;
    std::function<void()> afterLoad_;
};

// A child window of the main window that only the game's flow may close.
class ScreenWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ScreenWindow(QWidget *parent = nullptr);
    void allowClose() { closable_ = true; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool closable_ = false;
};

class ScreenModel : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Screen *(Context &)>;

    ScreenModel(QMdiArea *area, QWidget *mainWindow, Module1 &state, CardPictures &pictures);

    void registerScreen(ScreenId id, Factory factory);

    Screen *ref(ScreenId id);
    // A reference as the screen's own class; a screen of another class is a
    // programming error, caught here rather than by a stray cast.
    template <class T> T *ref(ScreenId id)
    {
        T *screen = qobject_cast<T *>(ref(id));
        if (!screen)
            qFatal("ScreenModel: %s is a screen of another class", qPrintable(screenName(id)));
        return screen;
    }
    ScreenWindow *window(ScreenId id);
    bool isLoaded(ScreenId id) const { return loaded_.contains(id); }

    void show(ScreenId id);
    void hide(ScreenId id);
    void unload(ScreenId id);
    void setEnabled(ScreenId id, bool enabled);
    // Destroys every screen at once, without asking any of them.
    void unloadAll();

    Context &context() { return ctx_; }

private:
    void activated(QMdiSubWindow *w);

    QMdiArea *area_;
    Context ctx_;
    QHash<ScreenId, Factory> factories_;
    QHash<ScreenId, QPointer<ScreenWindow>> loaded_;
};

// Centres a child screen by outer sizes in the main window's client area.
void CenterForm(QWidget *parent, QWidget *child);
// Where CenterForm puts the child in the parent's present size.
QPoint centredIn(QWidget *parent, QWidget *child);

// The frame a window manager drew around a top-level window; none until it has said.
QMargins frameMargins(const QWidget *window);

// On X11 a window manager says how big a window's frame is only once the
// window is mapped, after the window was first placed. Until `painted` is
// first painted, each news of `watched`'s size, position or exposure places
// it again with what is known by then, so the player never sees it jump.
class PlaceUntilPainted : public QObject {
public:
    PlaceUntilPainted(QWidget *watched, QWidget *painted, std::function<void()> place);

protected:
    bool eventFilter(QObject *object, QEvent *e) override;

private:
    void stop();
    QPointer<QWidget> watched_;
    QPointer<QWindow> window_;
    QWidget *painted_;
    std::function<void()> place_;
};
