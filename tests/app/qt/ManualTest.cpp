#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <functional>

#include "HelpFolder.h"
#include "LanguageChoice.h"

namespace kz::qt {
namespace {

using ManualTest = LanguageChoiceTest;

// The manual of a language and how it writes the menus' captions.
struct ManualPage {
    Language language;
    const char* path;  // below the help folder
    // A menu's name as the manual writes it, from the menu's caption.
    std::function<QString(QString)> menuName;
    // An item's caption as the manual writes it.
    std::function<QString(QString)> itemName;
};

const ManualPage ManualPages[] = {
    // Without the access key: "ファイル メニュー"; the items without the leading
    // spaces of the View menu's grouped items and with the key shown as "(X)".
    {Language::Japanese, "/Manual/TopM1.htm",
     [](QString caption) {
         return caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))) +
                QStringLiteral(" メニュー");
     },
     [](QString caption) {
         return caption.trimmed().replace(QStringLiteral("(&"), QStringLiteral("("));
     }},
    // "File menu"; the items without the leading spaces and the "&".
    {Language::English, "/en/Manual/TopM1.htm",
     [](QString caption) { return caption.remove(QLatin1Char('&')) + QStringLiteral(" menu"); },
     [](QString caption) { return caption.trimmed().remove(QLatin1Char('&')); }},
};

QString PageText(const char* path) {
    QFile page(QString::fromUtf8(testing::HelpFolder()) + QString::fromLatin1(path));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    return QString::fromUtf8(page.readAll());
}

TEST_F(ManualTest, NamesEveryMenuAndItemAndShortcutInEachLanguage) {
    for (const ManualPage& page : ManualPages) {
        SCOPED_TRACE(page.path);
        UseLanguage(page.language);
        ASSERT_TRUE(RunQueuedCalls());
        const QString manual = PageText(page.path);
        ASSERT_FALSE(manual.isEmpty());
        int items = 0;
        for (const QAction* menuAction : window.menuBar()->actions()) {
            const QString menuName = page.menuName(menuAction->text());
            EXPECT_TRUE(manual.contains(menuName)) << menuName.toStdString();
            for (const QAction* item : menuAction->menu()->actions()) {
                if (item->isSeparator()) continue;
                ++items;
                // A key shown beside the caption follows a tab; the manual names it as a key.
                const QStringList parts = item->text().split(QLatin1Char('\t'));
                const QString caption = page.itemName(parts.front());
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
}

// A picture a page shows but the help folder lacks would be a broken image
// in every installation.
TEST(ManualPictures, EveryPictureThePagesShowIsInTheHelpFolder) {
    for (const ManualPage& page : ManualPages) {
        const QString manual = PageText(page.path);
        const QString folder = QString::fromUtf8(testing::HelpFolder()) +
                               QString::fromLatin1(page.path).section(QLatin1Char('/'), 0, -2);
        const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
        int pictures = 0;
        for (const QRegularExpressionMatch& match : source.globalMatch(manual)) {
            ++pictures;
            const QString path = folder + QLatin1Char('/') + match.captured(1);
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        }
        EXPECT_GT(pictures, 0) << page.path;
    }
}

}  // namespace
}  // namespace kz::qt
