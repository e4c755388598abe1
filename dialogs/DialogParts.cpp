/*
 * Gives the dialogs translated texts and a pixel layout that can be redone when the language
 * changes. SetSourceText and Place keep the source text and the Japanese area as properties on
 * each widget, and RetranslateTexts and FitToTexts work from these, not from what is on the
 * screen. A dialog sets its texts and places its controls first and calls FitToTexts last, because
 * the fit measures the texts then shown. Only horizontal positions and widths are scaled.
 */
#include "dialogs/DialogParts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/FontMap.h"
#include "texts/Language.h"

namespace kz::dialogs {
namespace {

// The properties that keep a widget's source text and a placed control's area.
constexpr char SourceTextProperty[] = "kzSourceText";
constexpr char AreaProperty[] = "kzArea";

void MakePanel(QLabel& panel, const char* caption) {
    SetSourceText(panel, caption);
    panel.setAlignment(Qt::AlignCenter);
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setLineWidth(1);
}

// A control is asked first: one not placed yet has no parent and is a window too.
void ShowText(QWidget& widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    } else {
        widget.setWindowTitle(text);
    }
}

struct PlacedControl {
    QWidget* control;
    QRect area;
};

// Looks at direct children only, so the radio buttons inside a group are left to the group's own
// layout. Children that never went through Place have no area property and are skipped.
std::vector<PlacedControl> PlacedControls(QWidget& dialog) {
    std::vector<PlacedControl> placed;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant area = control->property(AreaProperty);
        if (area.isValid()) placed.push_back({control, area.toRect()});
    }
    return placed;
}

// The width the control needs to show its whole text.
int NeededWidth(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return metrics.horizontalAdvance(button->text()) + 12;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return metrics.horizontalAdvance(label->text()) + 2 * label->frameWidth() + 8;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        // The items and the title can each be the wider part, so the larger width counts.
        return std::max(group->sizeHint().width(), metrics.horizontalAdvance(group->title()) + 24);
    }
    // Check boxes and other buttons end up here, push buttons having returned above; the size hint
    // includes the indicator.
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr) {
        return control.sizeHint().width();
    }
    // Other controls, such as line edits, ask for nothing and so never raise the scale.
    return 0;
}

// The room of a control placed at its own size: up to the next control on its
// right whose rows it shares, or up to the dialog's right margin, as wide as
// its left one.
int RoomOf(const PlacedControl& placed, const std::vector<PlacedControl>& all, int dialogWidth) {
    // Only called for empty areas, so the control's extent has to come from its size hint.
    const QRect own(placed.area.topLeft(), placed.control->sizeHint());
    int margin = dialogWidth;
    for (const PlacedControl& other : all) margin = std::min(margin, other.area.left());
    // With a dialog 409 wide and the leftmost control at 16, the right limit is 393. A check box
    // at 16 with a group at 248 in the same rows is limited to 248, which leaves it a room of 232.
    int right = dialogWidth - margin;
    for (const PlacedControl& other : all) {
        const QRect area = other.area.isEmpty()
                               ? QRect(other.area.topLeft(), other.control->sizeHint())
                               : other.area;
        const bool sharesRows = area.top() < own.bottom() && own.top() < area.bottom();
        if (sharesRows && area.left() > own.left()) right = std::min(right, area.left());
    }
    return right - own.left();
}

// Rounds both edges rather than the width, so that edges which meet before scaling still meet
// after it. At scale 1.25, left 16 and width 305 give edges 20 and 401, so the width becomes 381.
void PlaceAt(QWidget& control, const QRect& area, double scale) {
    const int left = static_cast<int>(std::lround(area.left() * scale));
    if (area.isEmpty()) {
        // Without a stored size the control takes the size of its current text, and only its left
        // edge is scaled.
        control.adjustSize();
        control.move(left, area.top());
    } else {
        const int right = static_cast<int>(std::lround((area.left() + area.width()) * scale));
        control.setGeometry(left, area.top(), right - left, area.height());
    }
}

}  // namespace

QString Translated(const char* source) {
    return QCoreApplication::translate("Dialogs", source);
}

void SetSourceText(QWidget& widget, const char* source) {
    // QByteArray copies the characters, so the property does not depend on the caller's pointer.
    widget.setProperty(SourceTextProperty, QByteArray(source));
    ShowText(widget, Translated(source));
}

void RetranslateTexts(QWidget& dialog) {
    std::vector<QWidget*> widgets{&dialog};
    // Searches all depths, unlike PlacedControls, because the items inside radio groups carry
    // source texts too. The dialog itself is added first for its window title.
    for (QWidget* child : dialog.findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
        const QVariant source = widget->property(SourceTextProperty);
        if (source.isValid()) ShowText(*widget, Translated(source.toByteArray().constData()));
    }
}

QFont DialogFont(int pixelHeight, bool bold) {
    return qt::QtFontFor(Font{"ＭＳ Ｐゴシック", pixelHeight, clBlack, bold});
}

void MakeHeadingPanel(QLabel& panel, const char* caption) {
    MakePanel(panel, caption);
    panel.setFont(DialogFont(13, true));
    // A label does not paint its Window colour by itself; without this the palette set below would
    // not show.
    panel.setAutoFillBackground(true);
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Window, InactiveCaption);
    panel.setPalette(colours);
}

void MakeFramedPanel(QLabel& panel, const char* caption) {
    MakePanel(panel, caption);
}

void Place(QWidget& dialog, QWidget& control, const char* name, const QRect& area) {
    // Comes before the placing, because setParent moves the widget to the parent's origin.
    control.setParent(&dialog);
    control.setObjectName(QString::fromLatin1(name));
    control.setProperty(AreaProperty, area);
    PlaceAt(control, area, 1.0);
}

double FitToTexts(QWidget& dialog, const QSize& japaneseSize) {
    const std::vector<PlacedControl> placed = PlacedControls(dialog);
    double scale = 1.0;
    if (CurrentLanguage() != Language::Japanese) {
        for (const PlacedControl& p : placed) {
            const int room =
                p.area.isEmpty() ? RoomOf(p, placed, japaneseSize.width()) : p.area.width();
            // Starting from 1 and taking the maximum means the layout is never narrowed. If the
            // worst control needs 150 pixels in a room of 129, the scale is about 1.163 and a
            // dialog 355 wide becomes 413.
            if (room > 0) scale = std::max(scale, double(NeededWidth(*p.control)) / room);
        }
    }
    // Uses the stored areas, so repeated language changes do not multiply their factors.
    for (const PlacedControl& p : placed) PlaceAt(*p.control, p.area, scale);
    dialog.setFixedSize(static_cast<int>(std::lround(japaneseSize.width() * scale)),
                        japaneseSize.height());
    return scale;
}

void FollowLanguageChange(QWidget& dialog, const QEvent& event, const QSize& japaneseSize) {
    if (event.type() != QEvent::LanguageChange) return;
    // The texts change first, since the fit measures what the controls show.
    RetranslateTexts(dialog);
    FitToTexts(dialog, japaneseSize);
}

void PlaceBesideMainWindow(QWidget& dialog, const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const int width = dialog.frameGeometry().width();
    const QScreen* screen =
        mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    // With no screen at all this width makes the limit below equal to the main window's right
    // edge, so nothing is moved.
    const int screenWidth = screen ? screen->geometry().width() : main.right() + 1 + width;
    int left = main.x() + main.width();
    // For example, a main window ending at 900 and a dialog 400 wide on a 1200-pixel screen put
    // the dialog at 800, overlapping the main window.
    if (screenWidth - width < left) left = screenWidth - width;
    dialog.move(left, main.y());
}

}  // namespace kz::dialogs
