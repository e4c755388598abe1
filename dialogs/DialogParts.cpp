#include "dialogs/DialogParts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/FontMap.h"

namespace kz::dialogs {
namespace {

void MakePanel(QLabel& panel, const QString& caption) {
    panel.setText(caption);
    panel.setAlignment(Qt::AlignCenter);
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setLineWidth(1);
}

}  // namespace

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QFont DialogFont(int pixelHeight, bool bold) {
    return qt::QtFontFor(Font{"ＭＳ Ｐゴシック", pixelHeight, clBlack, bold});
}

void MakeHeadingPanel(QLabel& panel, const QString& caption) {
    MakePanel(panel, caption);
    panel.setFont(DialogFont(13, true));
    panel.setAutoFillBackground(true);
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Window, InactiveCaption);
    panel.setPalette(colours);
}

void MakeFramedPanel(QLabel& panel, const QString& caption) {
    MakePanel(panel, caption);
}

void Place(QWidget& dialog, QWidget& control, const char* name, const QRect& area) {
    control.setParent(&dialog);
    control.setObjectName(QString::fromLatin1(name));
    if (area.isEmpty()) {
        control.adjustSize();
        control.move(area.topLeft());
    } else {
        control.setGeometry(area);
    }
}

void PlaceBesideMainWindow(QWidget& dialog, const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const int width = dialog.frameGeometry().width();
    const QScreen* screen =
        mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : main.right() + 1 + width;
    int left = main.x() + main.width();
    if (screenWidth - width < left) left = screenWidth - width;
    dialog.move(left, main.y());
}

}  // namespace kz::dialogs
