// What a window or menu shows as text, for the tests that hold every shown
// text to the chosen language and every control to the room its text needs.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace kz::qt {

// A text and where it showed ("TForm5 / HyoujiSuu", "menu &View").
struct ShownText {
    std::string where;
    QString text;
};

inline std::string NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name)
        .toStdString();
}

// The window's title and every visible text of it and its controls: labels,
// buttons, group titles, list and combo box items.
inline std::vector<ShownText> TextsOf(const QWidget& window) {
    std::vector<ShownText> texts{{NameOf(window) + " title", window.windowTitle()}};
    const std::string prefix = NameOf(window) + " / ";
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window)) continue;
        const std::string where = prefix + NameOf(*control);
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            texts.push_back({where, label->text()});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            texts.push_back({where, button->text()});
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            texts.push_back({where, group->title()});
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            for (int i = 0; i < list->count(); ++i) texts.push_back({where, list->item(i)->text()});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < combo->count(); ++i) texts.push_back({where, combo->itemText(i)});
        }
    }
    return texts;
}

// Every caption of the menu and of its submenus.
inline void CollectMenuTexts(const QMenu& menu, std::vector<ShownText>& texts) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        texts.push_back({"menu " + menu.title().toStdString(), action->text()});
        if (action->menu() != nullptr) CollectMenuTexts(*action->menu(), texts);
    }
}

inline std::vector<ShownText> MenuTexts(const QMenuBar& bar) {
    std::vector<ShownText> texts;
    for (const QAction* action : bar.actions()) {
        texts.push_back({"menu bar", action->text()});
        CollectMenuTexts(*action->menu(), texts);
    }
    return texts;
}

// The room a control's text needs: a push button's text with a little space
// either side, a check box's or radio button's indicator and text, a group's
// title between its frame's corners, a label's widest line inside its frame
// and margins (a label that wraps its lines needs no more).
inline int NeededForText(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap()) return 0;
        int widest = 0;
        // Spaces that end a line take no room: the line breaks there.
        for (QString line : label->text().split(QLatin1Char('\n'))) {
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const QMargins margins = label->contentsMargins();
        return widest + margins.left() + margins.right();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return metrics.horizontalAdvance(group->title()) + 16;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->inherits("QPushButton")) {
            return metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 8;
        }
        return button->sizeHint().width();
    }
    return 0;
}

// The visible controls of a window whose text needs more room than the
// control has, or that reach past the window's edges, each with the sizes.
inline std::vector<std::string> ClippedControls(const QWidget& window) {
    std::vector<std::string> clipped;
    const QRect inside = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window)) continue;
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        const int needed = NeededForText(*control);
        if (needed > control->width() || !inside.contains(area)) {
            clipped.push_back(NameOf(window) + " / " + NameOf(*control) + ": needs " +
                              std::to_string(needed) + " of " + std::to_string(control->width()) +
                              " pixels, at " + std::to_string(area.x()) + "," +
                              std::to_string(area.y()) + " in " + std::to_string(inside.width()) +
                              "x" + std::to_string(inside.height()));
        }
    }
    return clipped;
}

}  // namespace kz::qt
