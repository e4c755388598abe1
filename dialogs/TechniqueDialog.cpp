/*
 * Lets the user pick one practice technique from a list in which row i stands for
 * AllPracticeTechniques[i]. Choose selects the current technique's row, runs the dialog modally
 * and writes the choice back only on acceptance. The names are filled in apart from the rows, so a
 * language change can reword them and keep the selection.
 */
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
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "技の指定"));
    setFont(DialogFont(13, false));
    list_.setObjectName(QStringLiteral("TechniqueList"));
    // The rows have to exist before NameTechniques, which looks each one up by index.
    for (std::size_t i = 0; i < AllPracticeTechniques.size(); ++i) list_.addItem(QString());
    NameTechniques();
    // Room for one row more than the list holds, measured after naming because the hint depends on
    // the row's content.
    list_.setMinimumHeight(list_.sizeHintForRow(0) * (list_.count() + 1));
    buttons_.setObjectName(QStringLiteral("TechniqueButtons"));
    SetSourceText(*buttons_.button(QDialogButtonBox::Cancel),
                  QT_TRANSLATE_NOOP("Dialogs", "キャンセル"));
    connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row, for example by pressing Enter on it, counts as OK.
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

bool TechniqueDialog::event(QEvent* event) {
    // The language change reaches the button box after the dialog, and the box
    // words its standard buttons in Qt's catalogue: the dialog's own texts go last.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(*this);
        NameTechniques();
    }
    return handled;
}

bool TechniqueDialog::Choose() {
    // Uses the enum value as the row, so AllPracticeTechniques has to list the techniques in value
    // order from 0.
    list_.setCurrentRow(static_cast<int>(choice_));
    list_.setFocus();
    // The row is -1 when nothing is selected; checking it here keeps it out of the unsigned cast
    // below.
    if (exec() != QDialog::Accepted || list_.currentRow() < 0) return false;
    choice_ = AllPracticeTechniques.at(static_cast<std::size_t>(list_.currentRow()));
    return true;
}

}  // namespace kz::dialogs
