// The options dialog TForm5 "オプション設定": edits OptionCopies, never the
// live options. OK stores the controls into the copies; the close box leaves
// the copies as they were.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/window/DialogChoices.h"
#include "dialogs/RadioGroup.h"

namespace kz::dialogs {

class OptionsDialog final : public QDialog {
  public:
    OptionsDialog(QWidget& mainWindow, OptionCopies& copies);

    static constexpr std::size_t CheckBoxCount = 9;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Places the dialog and loads the controls from the copies.
    void FormActivate();
    // Stores the controls into the copies and closes.
    void OKClick();

    const QWidget& mainWindow_;
    OptionCopies& copies_;
    QLabel displayHeading_, generationHeading_;
    QLabel xcycleHeading_, xcycleLinksLabel_, niceLoopHeading_, niceLoopLinksLabel_;
    std::array<QCheckBox, CheckBoxCount> checkBoxes_;
    RadioGroup panelSizeGroup_, givensCountGroup_, techniqueChoiceGroup_;
    QLineEdit xcycleLinksEdit_, niceLoopLinksEdit_;
    QPushButton okButton_;
};

}  // namespace kz::dialogs
