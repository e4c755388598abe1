#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ModalAnswer.h"
#include "app/qt/FileDialogs.h"

namespace kz::qt {
namespace {

// The row of `name` in the folder the dialog's list shows, once it has been read.
QModelIndex RowOf(const QTreeView& view, const QString& name) {
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model.index(row, 0, view.rootIndex());
        if (index.data().toString() == name) return index;
    }
    return {};
}

struct Column {
    const char* what = "";
    int width = 0;
    int needs = 0;
};

// The name, size and type columns: how wide they are and how wide the file's
// texts in them are, with the margins the view draws around a text (and the
// name's icon).
std::vector<Column> ColumnsFor(QWidget& dialog, const QString& name) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) return {};
    QModelIndex row;
    if (!QTest::qWaitFor([&] { return (row = RowOf(*view, name)).isValid(); })) return {};
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const auto needs = [&](int column) {
        return metrics.horizontalAdvance(row.siblingAtColumn(column).data().toString()) + margins;
    };
    const auto columns = [&] {
        const QHeaderView& header = *view->header();
        return std::vector<Column>{
            {"name", header.sectionSize(0), needs(0) + view->iconSize().width()},
            {"size", header.sectionSize(1), needs(1)},
            {"type", header.sectionSize(2), needs(2)},
        };
    };
    // The widths settle once the view has laid out; the test judges them either way.
    static_cast<void>(QTest::qWaitFor([&] {
        return std::ranges::all_of(columns(), [](const Column& c) { return c.width >= c.needs; });
    }));
    return columns();
}

TEST(FileDialogColumns, ShowAnOrdinaryNameAndItsSizeAndTypeWhole) {
    QTemporaryDir folder;
    const QString name = QStringLiteral("sample-puzzle-collection.txt");
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(410, '.'));
    file.close();
    const FileDialogSetup setup{"問題集|*.txt", folder.path().toStdString(), "txt"};
    using Choose = std::function<std::optional<std::string>()>;
    const std::pair<const char*, Choose> dialogs[] = {
        {"open", [&] { return ChooseFileToOpen(nullptr, setup); }},
        {"save", [&] { return ChooseFileToSave(nullptr, setup); }},
    };
    for (const auto& [which, choose] : dialogs) {
        std::vector<Column> columns;
        const auto answer = [&](QWidget& dialog) {
            columns = ColumnsFor(dialog, name);
            static_cast<QDialog&>(dialog).reject();
        };
        EXPECT_EQ(Answering(answer, choose), std::nullopt) << which;
        ASSERT_EQ(columns.size(), 3u) << which << ": the file is listed";
        for (const Column& column : columns) {
            EXPECT_GE(column.width, column.needs) << which << ": the " << column.what << " column";
        }
    }
}

}  // namespace
}  // namespace kz::qt
