// What the dialogs share: their captions as Qt's text, their fonts, the
// panels that head or label a group of controls, and their place beside the
// main window.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

class QWidget;

namespace kz::dialogs {

// The desktop's inactive-caption colour behind the heading panels.
inline const QColor InactiveCaption{0xBF, 0xCD, 0xDB};

// A caption written in UTF-8, as Qt's text.
QString Text(const char* utf8);

// "ＭＳ Ｐゴシック" at a pixel height, as the dialogs' controls use it.
QFont DialogFont(int pixelHeight, bool bold);

// A raised panel with its caption centred on the inactive-caption colour, in
// a 13-pixel bold font.
void MakeHeadingPanel(QLabel& panel, const QString& caption);

// A raised panel with its caption centred, in the dialog's font.
void MakeFramedPanel(QLabel& panel, const QString& caption);

// Makes `control` a child of `dialog` named `name`, at `area` in the dialog's
// client coordinates; an empty size keeps the control's own size.
void Place(QWidget& dialog, QWidget& control, const char* name, const QRect& area);

// Puts the dialog's left edge at the main window's right edge, moved left so
// that the dialog stays on the screen, and its top edge at the main window's top.
void PlaceBesideMainWindow(QWidget& dialog, const QWidget& mainWindow);

}  // namespace kz::dialogs
