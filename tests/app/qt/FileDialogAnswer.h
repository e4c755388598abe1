// Answers the program's (non-native) file dialogs as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QWidget>

namespace kz::qt {

// Types `path` into the dialog's file name field and accepts it. selectFile()
// would leave the field as it is once it has the focus, and the dialog would
// then stay open.
inline void ChooseInFileDialog(QWidget& dialog, const QString& path) {
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr) << "a file dialog with its file name field";
    fileName->setText(path);
    // Through QDialog, whose accept() is public: QFileDialog's, which checks the
    // typed name, still runs.
    static_cast<QDialog&>(dialog).accept();
}

}  // namespace kz::qt
