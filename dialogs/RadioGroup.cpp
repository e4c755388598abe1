/*
 * Builds a grid of radio buttons whose ids in the button group are their item indices, so the
 * checked id is directly the chosen item.
 */
#include "dialogs/RadioGroup.h"

#include "dialogs/DialogParts.h"

namespace kz::dialogs {

RadioGroup::RadioGroup(const char* caption, std::span<const char* const> items, int columns)
    : layout_(this) {
    SetSourceText(*this, caption);
    const auto count = static_cast<int>(items.size());
    // Rounds up: five items in two columns give 3 rows, and item 4 lands in row 1 of column 1.
    const int rows = (count + columns - 1) / columns;
    layout_.setContentsMargins(8, 2, 4, 2);
    layout_.setSpacing(0);
    int i = 0;
    for (const char* source : items) {
        auto& item = items_.emplace_back(std::make_unique<QRadioButton>(this));
        SetSourceText(*item, source);
        buttons_.addButton(item.get(), i);
        layout_.addWidget(item.get(), i % rows, i / rows);
        ++i;
    }
    // Qt emits idClicked for clicks but not for setChecked, so SetItemIndex does not run the
    // handler.
    connect(&buttons_, &QButtonGroup::idClicked, this, [this] {
        if (onClick_) onClick_();
    });
}

int RadioGroup::ItemIndex() const {
    return buttons_.checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < ItemCount()) {
        Item(index).setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that for a moment.
    buttons_.setExclusive(false);
    for (auto& item : items_) item->setChecked(false);
    buttons_.setExclusive(true);
}

}  // namespace kz::dialogs
