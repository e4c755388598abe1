#include "dialogs/TechniqueDialog.h"

#include <QPushButton>

#include "dialogs/DialogParts.h"
#include "texts/PracticeTechniqueNames.h"

namespace kz::dialogs {

TechniqueDialog::TechniqueDialog(QWidget& mainWindow, PracticeTechnique& choice)
    : QDialog(&mainWindow), choice_(choice), buttons_(QDialogButtonBox::Ok) {
    setObjectName(QStringLiteral("TechniqueForm"));
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "技の指定"));
    setFont(DialogFont(13, false));
    list_.setObjectName(QStringLiteral("TechniqueList"));
    for (std::size_t i = 0; i < AllPracticeTechniques.size(); ++i) list_.addItem(QString());
    NameTechniques();
    list_.setMinimumHeight(list_.sizeHintForRow(0) * (list_.count() + 1));
    buttons_.setObjectName(QStringLiteral("TechniqueButtons"));
    // A button of our own: the box words its standard buttons again after
    // every language change, in Qt's catalogue.
    SetSourceText(cancelButton_, QT_TRANSLATE_NOOP("Dialogs", "キャンセル"));
    buttons_.addButton(&cancelButton_, QDialogButtonBox::RejectRole);
    connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&list_, &QListWidget::itemActivated, this, &QDialog::accept);
    layout_.addWidget(&list_);
    layout_.addWidget(&buttons_);
    setLayout(&layout_);
}

void TechniqueDialog::NameTechniques() {
    for (std::size_t i = 0; i < AllPracticeTechniques.size(); ++i) {
        list_.item(static_cast<int>(i))
            ->setText(QString::fromStdString(PracticeTechniqueName(AllPracticeTechniques[i])));
    }
}

void TechniqueDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateTexts(*this);
    NameTechniques();
}

bool TechniqueDialog::Choose() {
    list_.setCurrentRow(static_cast<int>(choice_));
    list_.setFocus();
    if (exec() != QDialog::Accepted || list_.currentRow() < 0) return false;
    choice_ = AllPracticeTechniques.at(static_cast<std::size_t>(list_.currentRow()));
    return true;
}

}  // namespace kz::dialogs
