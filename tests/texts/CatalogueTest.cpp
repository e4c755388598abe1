/*
 * Checks the English catalogue against its Japanese sources and the texts built through it. One
 * test walks the entries, others produce sentences in both languages, and the last maps language
 * codes. The current language is state shared by the whole process, so tests switch it with an
 * InLanguage guard, whose destructor sets Japanese again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "analysis/ReasonCodes.h"
#include "support/InLanguage.h"
#include "support/JapaneseText.h"
#include "texts/Catalogue.h"
#include "texts/ExplanationTexts.h"
#include "texts/LevelNames.h"
#include "texts/ReasonSentences.h"
#include "texts/WalkthroughTexts.h"

namespace kz {
namespace {

using testing::InLanguage;

std::set<std::string> Placeholders(std::string_view text) {
    // Static, so the pattern is compiled once and not for each entry.
    static const std::regex placeholder(R"(\{[a-z0-9]+\})");
    std::set<std::string> names;
    // sregex_iterator walks std::string iterators, so the view is copied into a string that
    // outlives the loop.
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        names.insert(it->str());
    }
    return names;
}

// A translation fills only the placeholders its source has, so that no value
// is missing; it is English all through.
TEST(Catalogue, EveryEnglishEntryIsEnglishWithItsSourcesPlaceholders) {
    // The sources are Japanese already, so that language needs no entries.
    EXPECT_TRUE(CatalogueOf(Language::Japanese).empty());
    const auto english = CatalogueOf(Language::English);
    EXPECT_GT(english.size(), 90u);
    for (const CatalogueEntry& e : english) {
        EXPECT_FALSE(e.translation.empty()) << e.source;
        EXPECT_EQ(testing::FindJapanese(e.translation), std::string_view::npos) << e.translation;
        const std::set<std::string> allowed = Placeholders(e.source);
        // The check goes one way: a translation may leave out a placeholder of its source but may
        // not add one.
        for (const std::string& name : Placeholders(e.translation)) {
            EXPECT_TRUE(allowed.contains(name)) << name << " in " << e.translation;
        }
    }
}

TEST(Catalogue, TheChosenLanguageWordsTheTextsJapaneseByDefault) {
    // A case below captures this item by reference, so it has to outlive the table.
    ExplanationItem noPlace;
    noPlace.code = ReasonBoxNoPlace;
    noPlace.d1 = 5;
    noPlace.box = 4;
    // Each text is a function, called anew in every loop, because the wording depends on the
    // language set at the time of the call. The last case has no catalogue entry and comes back
    // unchanged in English too.
    const struct {
        std::function<std::string()> text;
        const char* japanese;
        const char* english;
    } cases[] = {
        {[] { return CellText(3, 7); }, "列3, 行7", "r7c3"},
        {[] { return LevelName(10); }, "超上級", "expert"},
        {[] { return RankTitle(8); }, "ランク 8", "Rank 8"},
        {[] { return MoveSentence(3, 6, 3, SingleFound::Cell, 0); },
         "列3 行6 に 3：マスに残る唯一の数字", "3 in r6c3: the only digit left in the cell"},
        {[&] { return TrialExplanationLines(noPlace).title; }, "◆Box内 数字不足",
         "◆Digit missing in a box"},
        {[] { return Tr("カタログにない文"); }, "カタログにない文", "カタログにない文"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.japanese);
    {
        // The guard lives only in this block; the loop after it shows that its destructor brought
        // Japanese back.
        const InLanguage english(Language::English);
        for (const auto& c : cases) EXPECT_EQ(c.text(), c.english);
    }
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.japanese);
}

// A finned fish names several base lines and its one fin line, which English
// words apart ("columns 1, 5", "column 7") though Japanese writes them alike.
TEST(Catalogue, AFinLineIsOneLineInEnglish) {
    ExplanationItem fish;
    // Bit n stands for line n: bits 1 and 5 are the base columns, and the fin's column 7 is kept
    // apart as a plain number.
    fish.technique.finding = FishFinding{.kind = FishKind::FinnedSwordFish,
                                         .columns = true,
                                         .lines = (1u << 1) | (1u << 5),
                                         .cover = (1u << 2) | (1u << 6) | (1u << 8),
                                         .finLine = 7};
    const AskedBlock block{7, 2, 4, 5};
    const InLanguage english(Language::English);
    const std::string sentence = ReasonSentence(block, fish, {});
    EXPECT_NE(sentence.find("In columns 1, 5, digit 4"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("in column 7 it does too"), std::string::npos) << sentence;
}

TEST(Language, CodesNameTheLanguages) {
    EXPECT_EQ(LanguageOfCode("ja"), Language::Japanese);
    EXPECT_EQ(LanguageOfCode("en"), Language::English);
    EXPECT_EQ(LanguageOfCode("fr"), std::nullopt);
    EXPECT_EQ(LanguageCode(Language::English), "en");
    // This also fails if an earlier test in the same process left another language set.
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
}

}  // namespace
}  // namespace kz
