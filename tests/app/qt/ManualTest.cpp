#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>

#include "StartedWindow.h"

namespace kz::qt {
namespace {

using ManualTest = StartedWindow;

// A caption as the manual writes it: without the leading spaces of the View
// menu's grouped items and with the access key shown as "(X)".
QString AsWritten(QString caption) {
    return caption.trimmed().replace(QStringLiteral("(&"), QStringLiteral("("));
}

QString ManualText() {
    QFile page(QStringLiteral(KZ_HELP_DIR "/Manual/TopM1.htm"));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    return QString::fromUtf8(page.readAll());
}

TEST_F(ManualTest, NamesEveryMenuAndItemAndShortcut) {
    const QString manual = ManualText();
    ASSERT_FALSE(manual.isEmpty());
    int items = 0;
    for (const QAction* menuAction : window.menuBar()->actions()) {
        const QString menuName =
            menuAction->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        EXPECT_TRUE(manual.contains(menuName + QStringLiteral(" メニュー")))
            << menuName.toStdString();
        for (const QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator()) continue;
            ++items;
            // A key shown beside the caption follows a tab; the manual names it as a key.
            const QStringList parts = item->text().split(QLatin1Char('\t'));
            const QString caption = AsWritten(parts.front());
            EXPECT_TRUE(manual.contains(caption)) << caption.toStdString();
            if (parts.size() > 1) {
                EXPECT_TRUE(manual.contains(QStringLiteral("<kbd>") + parts.back() +
                                            QStringLiteral("</kbd>")))
                    << parts.back().toStdString() << " of " << caption.toStdString();
            }
            for (const QKeySequence& shortcut : item->shortcuts()) {
                const QString keys = shortcut.toString(QKeySequence::PortableText);
                EXPECT_TRUE(
                    manual.contains(QStringLiteral("<kbd>") + keys + QStringLiteral("</kbd>")))
                    << keys.toStdString() << " of " << caption.toStdString();
            }
        }
    }
    EXPECT_GT(items, 40);
}

// A picture the page shows but the help folder lacks would be a broken image
// in every installation.
TEST(ManualPictures, EveryPictureThePageShowsIsInTheHelpFolder) {
    const QString manual = ManualText();
    const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : source.globalMatch(manual)) {
        ++pictures;
        const QString path = QStringLiteral(KZ_HELP_DIR "/Manual/") + match.captured(1);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace kz::qt
