// A captioned frame of radio buttons, one of which may be chosen. Items run
// down the columns: with r rows, item i sits in column i / r, row i % r. The
// caption and the items are source texts of the dialogs' catalogue, shown in
// the current language.
#pragma once

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kz::dialogs {

class RadioGroup final : public QGroupBox {
  public:
    RadioGroup(const char* caption, std::span<const char* const> items, int columns = 1);

    // The chosen item, -1 when none is.
    int ItemIndex() const;
    // Chooses an item; -1 or an index outside the items clears the choice.
    void SetItemIndex(int index);
    QRadioButton& Item(int index) { return *items_.at(static_cast<std::size_t>(index)); }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // What runs when the user chooses an item.
    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  private:
    QGridLayout layout_;
    QButtonGroup buttons_;
    std::vector<std::unique_ptr<QRadioButton>> items_;
    std::function<void()> onClick_;
};

}  // namespace kz::dialogs
