// The link wiring dialog TForm4 "リンク配線設定": adds, modifies or erases the
// link between the anchor and the cursor cell, erases every link between
// them, or all links. The radio groups keep their choices between openings.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "dialogs/RadioGroup.h"
#include "model/Tables.h"

namespace kz::dialogs {

class WireDialog final : public QDialog {
  public:
    WireDialog(QWidget& mainWindow, Tables& t);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
    void RefreshWireDialog();
    void ReadChoices();
    // Runs a button's action on the tables, then closes the dialog.
    void CloseAfter(void (*action)(Tables&));

    const QWidget& mainWindow_;
    Tables& t_;
    QLabel panel1_;
    RadioGroup radioGroup1_, radioGroup2_, radioGroup3_, radioGroup4_, radioGroup5_;
    QPushButton tuika_, shusei_, shoukyo_, modoru_, pShoukyo_, allShoukyo_;
};

}  // namespace kz::dialogs
