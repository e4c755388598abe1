// The desktop program: the main window on Qt Widgets, with Qt's own dialog
// texts in Japanese. `kazumado FILE` and `kazumado --puzzle CELLS` open a file
// or a question once the start-up has run. An invalid command line is written
// on standard error; asking for help or the version ends there with status 2,
// anything else opens the window, which shows what was wrong.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>
#include <string>
#include <vector>

#include "app/qt/MainWindow.h"
#include "app/qt/MessageDialog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kz::qt::ApplicationTitle());
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    const QStringList arguments = QApplication::arguments();
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    const kz::StartupRequest request = kz::ParseStartupArguments(args);
    if (request.kind == kz::StartupRequest::Kind::Invalid) {
        std::cerr << "kazumado: " << request.value << "\n" << kz::StartupUsage();
        if (kz::AsksForHelpOrVersion(args)) return 2;
    }
    kz::qt::MainWindow window;
    window.SetStartupRequest(request);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
