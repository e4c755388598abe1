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

#include "dialogs/RadioGroup.h"
#include "model/Tables.h"

namespace kz::dialogs {

class OptionsDialog final : public QDialog {
  public:
    OptionsDialog(QWidget& mainWindow, Tables& t);

    static constexpr std::size_t CheckBoxCount = 9;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Places the dialog and loads the controls from the copies.
    void FormActivate();
    // Stores the controls into the copies and closes.
    void OKClick();

    const QWidget& mainWindow_;
    Tables& t_;
    QLabel hyouji_, seisei_, xcycleOp_, linkSuu_, niceLoopOp_, nlpLinkSuu_;
    std::array<QCheckBox, CheckBoxCount> checkBoxes_;
    RadioGroup panelSize_, haitiSuu_, wazaL_;
    QLineEdit linkNo_, nlpLinkNo_;
    QPushButton ok_;
};

}  // namespace kz::dialogs
