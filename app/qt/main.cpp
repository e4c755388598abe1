// The desktop program: the main window on Qt Widgets, with Qt's own dialog
// texts in Japanese.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    kz::qt::MainWindow window;
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
