#include "dialogs/RadioGroup.h"

namespace kz::dialogs {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns)
    : QGroupBox(caption), layout_(this) {
    const auto count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    layout_.setContentsMargins(8, 2, 4, 2);
    layout_.setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto& item = items_.emplace_back(std::make_unique<QRadioButton>(items[i], this));
        buttons_.addButton(item.get(), i);
        layout_.addWidget(item.get(), i % rows, i / rows);
    }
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
