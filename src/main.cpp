#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "assets/cardpictures.h"
#include "module1.h"
#include "shell/frmmain.h"
#include "shell/look.h"

namespace {

// Nothing in the game recovers from a broken invariant such as an overflow:
// the player is told what failed, and the run ends.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            fail(QString::fromUtf8(e.what()));
        }
        return false;
    }

    [[noreturn]] static void fail(const QString &what)
    {
        std::fprintf(stderr, "morvast: %s\n", qPrintable(what));
        QMessageBox::critical(nullptr, QStringLiteral("Morvast"),
                              QStringLiteral("Ошибка, игра будет закрыта:\n") + what);
        std::exit(1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Past a file size limit a write fails and the save says so; by default
    // the signal would end the game instead.
    std::signal(SIGXFSZ, SIG_IGN);
    Application app(argc, argv);
    loadToolkitTranslations();
    EngineRandom random;
    Module1 state;
    state.Rnd = &random;
    CardPictures pictures;
    pictures.startDecoding(); // on both cores, while the windows are made
    FrmMain main(state, pictures);
    // Shown first so the window system maps it while the start-up handler
    // waits for the pictures; nothing is painted before the handler is done.
    main.show();
    try {
        main.MDIForm_Load();
    } catch (const std::exception &e) {
        Application::fail(QString::fromUtf8(e.what()));
    }
    return app.exec();
}
