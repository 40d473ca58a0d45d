#pragma once
// The screen model: each screen exists at most once and is addressed by name.
// The first reference creates it and runs its load handler before returning;
// unload destroys it, and the next reference creates a fresh one.
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMdiArea;
class CardPictures;
class ScreenModel;
struct Module1;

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

protected:
    // Places a control by its twips rectangle.
    static void place(QWidget *w, int left, int top, int width, int height);
    void setClientTwips(int width, int height);
    void CenterForm();

    Context &ctx;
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

    void registerScreen(const QString &name, Factory factory);

    Screen *ref(const QString &name);
    template <class T> T *get(const QString &name) { return static_cast<T *>(ref(name)); }
    ScreenWindow *window(const QString &name);
    bool isLoaded(const QString &name) const { return loaded_.contains(name); }

    void show(const QString &name);
    void hide(const QString &name);
    void unload(const QString &name);
    void setEnabled(const QString &name, bool enabled);
    // Destroys every screen at once, without asking any of them.
    void unloadAll();

    Context &context() { return ctx_; }

private:
    void activated(QMdiSubWindow *w);

    QMdiArea *area_;
    Context ctx_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<ScreenWindow>> loaded_;
};

// Centres a child screen by outer sizes in the main window's client area.
void CenterForm(QWidget *parent, QWidget *child);
