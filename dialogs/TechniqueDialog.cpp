#include "dialogs/TechniqueDialog.h"

#include <QPushButton>

#include "dialogs/DialogParts.h"
#include "texts/PracticeTechniqueNames.h"

namespace kz::dialogs {

TechniqueDialog::TechniqueDialog(QWidget& mainWindow, PracticeTechnique& choice)
    : QDialog(&mainWindow),
      choice_(choice),
      buttons_(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setObjectName(QStringLiteral("TechniqueForm"));
    setWindowTitle(Text("技の指定"));
    setFont(DialogFont(13, false));
    list_.setObjectName(QStringLiteral("TechniqueList"));
    for (PracticeTechnique t : AllPracticeTechniques) {
        list_.addItem(QString::fromStdString(PracticeTechniqueName(t)));
    }
    list_.setMinimumHeight(list_.sizeHintForRow(0) * (list_.count() + 1));
    buttons_.setObjectName(QStringLiteral("TechniqueButtons"));
    buttons_.button(QDialogButtonBox::Cancel)->setText(Text("キャンセル"));
    connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&list_, &QListWidget::itemActivated, this, &QDialog::accept);
    layout_.addWidget(&list_);
    layout_.addWidget(&buttons_);
    setLayout(&layout_);
}

bool TechniqueDialog::Choose() {
    list_.setCurrentRow(static_cast<int>(choice_));
    list_.setFocus();
    if (exec() != QDialog::Accepted || list_.currentRow() < 0) return false;
    choice_ = AllPracticeTechniques.at(static_cast<std::size_t>(list_.currentRow()));
    return true;
}

}  // namespace kz::dialogs
