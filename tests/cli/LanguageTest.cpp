// The prose commands in either language: Japanese, the default, writes what
// it wrote before the catalogue came, byte for byte; English writes the same
// JSON with its texts in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "support/CliRun.h"
#include "support/JapaneseText.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// FNV-1a, 64 bits: a fingerprint of an output too long to keep.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// The first `count` puzzles of magictour top95, all of them for 0.
std::string Top95(std::size_t count = 0) {
    std::string input;
    for (const auto& r : testing::ReadPuzzles("hard/magictour_top95.txt", count))
        input += r.puzzle + "\n";
    return input;
}

// The outputs' length and fingerprint as the commands wrote them on magictour
// top95 (generate: on no input) before the texts went through the catalogue.
// A change of the Japanese texts on purpose records them again.
TEST(Language, JapaneseIsTheDefaultAndWritesTodaysOutputByteForByte) {
    const struct {
        std::vector<std::string> args;
        bool readsTop95;
        std::size_t length;
        std::uint64_t fingerprint;
    } cases[] = {
        {{"walkthrough", "--format", "html"}, true, 16631870, 0x8953776281e70902},
        {{"walkthrough", "--format", "html", "--high-sensitivity"},
         true,
         19889460,
         0x8c7dc64bf31f3186},
        {{"walkthrough"}, true, 2354873, 0x2c6f393de7edd86a},
        {{"rate"}, true, 20258, 0xdc4202026ef312b5},
        {{"explain", "--cell", "4,9", "--digit", "4"}, true, 14009, 0xd70478797f2626d7},
        {{"generate", "--count", "2", "--seed", "7"}, false, 427, 0x11e4881836b5647c},
    };
    const std::string top95 = Top95();
    for (const auto& c : cases) {
        for (const bool saysJapanese : {false, true}) {
            std::vector<std::string> args = c.args;
            if (saysJapanese) args.insert(args.end(), {"--lang", "ja"});
            const testing::CliText run = testing::RunCliText(args, c.readsTop95 ? top95 : "");
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.size(), c.length) << args[0] << " " << saysJapanese;
            EXPECT_EQ(Fingerprint(run.out), c.fingerprint) << args[0] << " " << saysJapanese;
        }
    }
}

// The JSON with every text emptied: its keys, numbers and order.
nlohmann::json Skeleton(nlohmann::json json) {
    if (json.is_string()) return "";
    if (json.is_structured()) {
        for (auto& part : json) part = Skeleton(part);
    }
    return json;
}

TEST(Language, EnglishKeepsTheJsonAndHasNoJapanese) {
    const std::string top95 = Top95(20);
    const struct {
        std::vector<std::string> args;
        bool readsTop95;
    } cases[] = {
        {{"walkthrough"}, true},
        {{"rate"}, true},
        {{"explain", "--cell", "4,9", "--digit", "4"}, true},
        {{"generate", "--count", "1", "--seed", "7"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const testing::CliResult japanese = testing::RunCliOn(args, c.readsTop95 ? top95 : "");
        args.insert(args.end(), {"--lang", "en"});
        const testing::CliText english = testing::RunCliText(args, c.readsTop95 ? top95 : "");
        ASSERT_EQ(english.status, 0) << english.err;
        EXPECT_EQ(testing::FindJapanese(english.out), std::string::npos) << args[0];
        std::istringstream lines(english.out);
        std::size_t i = 0;
        for (std::string line; std::getline(lines, line); ++i) {
            ASSERT_LT(i, japanese.objects.size()) << args[0];
            EXPECT_EQ(Skeleton(nlohmann::json::parse(line)), Skeleton(japanese.objects[i]))
                << args[0] << " " << i;
        }
        EXPECT_EQ(i, japanese.objects.size()) << args[0];
    }
}

}  // namespace
}  // namespace kz
