// What the dialogs share: their texts in the current language, their fonts,
// the panels that head or label a group of controls, their layout in pixels
// and their place beside the main window.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

namespace kz::dialogs {

// The desktop's inactive-caption colour behind the heading panels.
inline const QColor InactiveCaption{0xBF, 0xCD, 0xDB};

// The digits of a radio group of nine, in the order they run down its three columns.
inline constexpr const char* DigitItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "１"), QT_TRANSLATE_NOOP("Dialogs", "４"),
    QT_TRANSLATE_NOOP("Dialogs", "７"), QT_TRANSLATE_NOOP("Dialogs", "２"),
    QT_TRANSLATE_NOOP("Dialogs", "５"), QT_TRANSLATE_NOOP("Dialogs", "８"),
    QT_TRANSLATE_NOOP("Dialogs", "３"), QT_TRANSLATE_NOOP("Dialogs", "６"),
    QT_TRANSLATE_NOOP("Dialogs", "９")};

// The translation of a dialog text: the dialogs' texts are marked with
// QT_TRANSLATE_NOOP("Dialogs", …) in the program's Qt catalogue.
QString Translated(const char* source);

// Shows the translation of `source` on `widget` (a button's or label's text,
// a group box's title, a window's title) and keeps the source, so that
// RetranslateTexts words it again in another language.
void SetSourceText(QWidget& widget, const char* source);

// Words again every text of `dialog` and its controls kept by SetSourceText,
// in the current language.
void RetranslateTexts(QWidget& dialog);

// "ＭＳ Ｐゴシック" at a pixel height, as the dialogs' controls use it.
QFont DialogFont(int pixelHeight, bool bold);

// A raised panel with its caption centred on the inactive-caption colour, in
// a 13-pixel bold font.
void MakeHeadingPanel(QLabel& panel, const char* caption);

// A raised panel with its caption centred, in the dialog's font.
void MakeFramedPanel(QLabel& panel, const char* caption);

// Makes `control` a child of `dialog` named `name`, at `area` in the dialog's
// client coordinates; an empty size keeps the control's own size. The area is
// kept for FitToTexts.
void Place(QWidget& dialog, QWidget& control, const char* name, const QRect& area);

// Lays out the placed controls for the current language. In Japanese every
// control is where Place put it and the dialog has `japaneseSize`. In another
// language, whose texts may be wider than the Japanese layout's room, the
// dialog and every control are widened by the one factor that gives the
// widest text its room, so that no text is cut and the controls keep their
// order. Returns that factor (1 in Japanese or when every text fits).
double FitToTexts(QWidget& dialog, const QSize& japaneseSize);

// On a QEvent::LanguageChange, words the dialog's texts again and lays it out
// for them (FitToTexts).
void FollowLanguageChange(QWidget& dialog, const QEvent& event, const QSize& japaneseSize);

// Puts the dialog's left edge at the main window's right edge, moved left so
// that the dialog stays on the screen, and its top edge at the main window's top.
void PlaceBesideMainWindow(QWidget& dialog, const QWidget& mainWindow);

}  // namespace kz::dialogs
