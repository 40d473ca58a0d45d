#include <csignal>

#include "assets/cardpictures.h"
#include "module1.h"
#include "shell/application.h"
#include "shell/frmmain.h"
#include "shell/look.h"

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
