// The desktop program: the main window on Qt Widgets, in Japanese unless the
// user chose another language in its menu (remembered) or with `--lang` for
// this run. `kazumado FILE` and `kazumado --puzzle CELLS` open a file or a
// question once the start-up has run. Help and the version are answered on
// standard output before Qt starts, so that they need no display. An invalid
// command line is written on standard error and the window opens, showing
// what was wrong.
#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/LanguageSetting.h"
#include "app/qt/MainWindow.h"
#include "app/qt/MessageDialog.h"
#include "app/qt/ProgramLanguage.h"

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> answer =
            kz::HelpOrVersionAnswer(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cout << *answer << std::flush;
        return std::cout ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(kz::qt::ApplicationTitle());
    const QStringList arguments = QApplication::arguments();
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    kz::qt::UseLanguage(kz::qt::LanguageOfRun(args));
    const kz::StartupRequest request = kz::ParseStartupArguments(args);
    if (request.kind == kz::StartupRequest::Kind::Invalid) {
        std::cerr << "kazumado: " << request.value << "\n" << kz::StartupUsage();
    }
    kz::qt::MainWindow window;
    window.SetStartupRequest(request);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
