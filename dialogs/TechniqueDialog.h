// The dialog of "技指定生成" ("技の指定"): the practice techniques by the names
// the explanations give them, one chosen; OK makes questions for it. The
// choice stays between openings; the layout sizes the dialog to its texts.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "analysis/PracticeTechnique.h"

namespace kz::dialogs {

class TechniqueDialog final : public QDialog {
  public:
    TechniqueDialog(QWidget& mainWindow, PracticeTechnique& choice);

    // Shows the dialog with the last choice selected; true when the user
    // chose a technique (kept in the choice), false when cancelled.
    bool Choose();

  protected:
    bool event(QEvent* event) override;

  private:
    // The list's items by the techniques' names in the current language.
    void NameTechniques();

    PracticeTechnique& choice_;
    QListWidget list_;
    QDialogButtonBox buttons_;
    QVBoxLayout layout_;
};

}  // namespace kz::dialogs
