// The cell colouring dialog TForm2 "マスの着色": "実行" colours the empty cells
// by the chosen digit and the cells with two candidates; "戻る" and the close
// box change nothing, not even the choices, which stay as they were when the
// dialog opened.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "dialogs/RadioGroup.h"
#include "model/Tables.h"

namespace kz::dialogs {

class ColouringDialog final : public QDialog {
  public:
    ColouringDialog(QWidget& mainWindow, Tables& t);

    // Reads the four choices into the tables and colours the cells.
    void Hyouji();

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OK1Click();
    std::array<RadioGroup*, 4> Groups();

    const QWidget& mainWindow_;
    Tables& t_;
    QLabel panel1_, panel2_, panel3_;
    RadioGroup radioGroup1_, radioGroup2_, radioGroup3_, radioGroup4_;
    QPushButton ok1_, cancel1_;
    // The choices as the dialog opened with them.
    std::array<int, 4> openedWith_{};
};

}  // namespace kz::dialogs
