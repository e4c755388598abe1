// The link wiring dialog TForm4 "リンク配線設定": adds, modifies or erases the
// link between the anchor and the cursor cell, erases every link between
// them, or all links. The radio groups keep their choices between openings.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "app/window/DialogChoices.h"
#include "dialogs/RadioGroup.h"
#include "model/Tables.h"

namespace kz::dialogs {

class WireDialog final : public QDialog {
  public:
    WireDialog(QWidget& mainWindow, Tables& t, WireDialogState& state);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
    void RefreshWireDialog();
    void ReadChoices();
    // Runs a button's action on the tables, then closes the dialog.
    void CloseAfter(const std::function<void()>& action);

    const QWidget& mainWindow_;
    Tables& tables_;
    WireDialogState& state_;
    QLabel heading_;
    RadioGroup digitGroup_, colourGroup_, lineStyleGroup_, lineWidthGroup_, shapeGroup_;
    QPushButton addButton_, changeButton_, eraseButton_;
    QPushButton backButton_, erasePathButton_, eraseAllButton_;
};

}  // namespace kz::dialogs
