// The cell colouring dialog TForm2 "マスの着色": "実行" colours the empty cells
// by the chosen digit and the cells with two candidates; "戻る" and the close
// box change nothing, not even the choices, which stay as they were when the
// dialog opened.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/window/DialogChoices.h"
#include "dialogs/RadioGroup.h"
#include "model/Tables.h"

namespace kz::dialogs {

class ColouringDialog final : public QDialog {
  public:
    ColouringDialog(QWidget& mainWindow, Tables& t, ColouringChoices& choices);

    // Reads the four choices into the colouring choices and colours the cells.
    void Hyouji();

    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void OK1Click();
    std::array<RadioGroup*, 4> Groups();

    const QWidget& mainWindow_;
    Tables& tables_;
    ColouringChoices& choices_;
    QLabel emptyCellsHeading_, bivalueHeading_, bothHeading_;
    RadioGroup digitGroup_, emptyColourGroup_, bivalueColourGroup_, bothColourGroup_;
    QPushButton runButton_, backButton_;
    // The choices as the dialog opened with them.
    std::array<int, 4> openedWith_{};
};

}  // namespace kz::dialogs
