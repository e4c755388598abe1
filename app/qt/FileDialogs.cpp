/*
 * Runs a modal Qt file dialog and gives back the chosen path, or nothing when the user cancels.
 * Opening and saving share one routine and differ in the accept mode and caption; the mode also
 * decides whether the file has to exist. The setup's filter string is cut into Qt name filters,
 * and the columns are sized before the dialog is shown.
 */
#include "app/qt/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace kz::qt {

namespace {

QString NameFilter(const QString& description, QString patterns) {
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString bracketed = QStringLiteral("(%1)").arg(patterns);
    // The comparison is made after each ";" became a space, so a description counts as complete
    // when it ends like "(*.txt *.csv)".
    if (description.trimmed().endsWith(bracketed)) return description.trimmed();
    if (description.trimmed().isEmpty()) return bracketed;
    return QStringLiteral("%1 %2").arg(description.trimmed(), bracketed);
}

// A file name as long as most puzzle files have, which the name column shows whole.
constexpr auto TypicalFileName = "sample-puzzle-collection-2026.txt";
constexpr QSize DialogSize(860, 520);

// Shows the folder as a list with details whose name column holds a typical name
// and whose other columns fit their values, in a dialog wide enough for them.
void WidenColumns(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    // Qt's own dialog names its detail list treeView. Should it not be found, the dialog keeps its
    // default columns and size.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) return;
    QHeaderView* header = view->header();
    // A stretched last section would fill the spare width instead of fitting its values.
    header->setStretchLastSection(false);
    const QFontMetrics metrics(view->font());
    const int padding = view->iconSize().width() + 4 * metrics.averageCharWidth();
    header->resizeSection(0, metrics.horizontalAdvance(TypicalFileName) + padding);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    const QScreen* screen = dialog.screen();
    const QSize room = screen != nullptr ? screen->availableSize() : DialogSize;
    // On a screen with 800 by 600 available the result is 800 by 520, since width and height are
    // limited separately.
    dialog.resize(DialogSize.boundedTo(room));
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogSetup& setup,
                                         QFileDialog::AcceptMode mode, const QString& caption) {
    QFileDialog dialog(parent, caption, QString::fromStdString(setup.initialFolder));
    // WidenColumns looks for a widget inside the dialog, which a native dialog would not have.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(setup.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(setup.defaultExtension));
    if (!setup.initialName.empty()) dialog.selectFile(QString::fromStdString(setup.initialName));
    WidenColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // A last part without a partner is dropped, so "A|*.a|B" gives one filter and an empty string
    // gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters.append(NameFilter(parts[i], parts[i + 1]));
    }
    return filters;
}

std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileDialogSetup& setup) {
    return RunFileDialog(parent, setup, QFileDialog::AcceptOpen,
                         QCoreApplication::translate("FileDialogs", "開く"));
}

std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileDialogSetup& setup) {
    return RunFileDialog(parent, setup, QFileDialog::AcceptSave,
                         QCoreApplication::translate("FileDialogs", "名前を付けて保存"));
}

}  // namespace kz::qt
