#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Runner.h"
#include "support/CliRun.h"
#include "support/Puzzles.h"

namespace kz::cli {
namespace {

using testing::RowOfSix;

using Result = testing::CliResult;
using testing::RunCliOn;

const std::string BoxOfEight = "123......456......78......." + std::string(54, '.');
TEST(MovesCommand, ReportsKindsOfBothTidyModes) {
    const Result r = RunCliOn({"moves"}, BoxOfEight + "\n" + RowOfSix + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.objects.size(), 2u);
    const auto& box = r.objects[0];
    EXPECT_EQ(box["line"], 1);
    EXPECT_EQ(box["puzzle"], BoxOfEight);
    EXPECT_EQ(box["raw"].size(), 2u);
    EXPECT_EQ(box["tidy1"], nlohmann::json::parse(R"([{"x":3,"y":3,"digit":9,"kind":101}])"));
    EXPECT_EQ(box["candidates"][20], "9");
    EXPECT_EQ(box["candidates"][0], "");
    const auto& row = r.objects[1];
    EXPECT_EQ(row["tidy1"], nlohmann::json::parse(R"([{"x":7,"y":1,"digit":7,"kind":302}])"));
    EXPECT_EQ(row["tidy2"], nlohmann::json::array());
    EXPECT_EQ(row["candidates"][6], "789");
}

TEST(Runner, BadLinesAreReportedAndTheRestStillRuns) {
    const std::string input = "# header\n\n" + BoxOfEight + "\nnot a puzzle\n" + RowOfSix + "\n";
    const Result r = RunCliOn({"moves", "-"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    ASSERT_EQ(r.objects.size(), 2u);
    EXPECT_EQ(r.objects[0]["line"], 3);
    EXPECT_EQ(r.objects[1]["line"], 5);
}

TEST(Runner, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{"nonsense"}, "unknown command"},
          Case{{"moves", "--high-sensitivity"}, "no option '--high-sensitivity'"},
          Case{{"moves", "a", "b"}, "more than one input file"},
          Case{{"moves", "/no/such/file"},
               "cannot open '/no/such/file': No such file or directory\n"},
          Case{{"moves", "/dev/null/file"}, "cannot open '/dev/null/file': Not a directory\n"},
          Case{{"explain", "--cell", "--digit", "5", "list.txt"},
               "option '--cell' needs a value\n"},
          Case{{"moves", "--jobs", "--first-line", "2"}, "option '--jobs' needs a value\n"},
          Case{{"rate", "--lang", "fr"}, "--lang is en or ja, not 'fr'\n"},
          Case{{"moves", "--lang", "en"}, "moves has no option '--lang'\n"}, Case{{}, "Usage"}}) {
        const Result r = RunCliOn(c.args, "");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(Runner, HelpListsTheCommands) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--help"}, {in, out, err}), 0);
    EXPECT_NE(out.str().find("moves"), std::string::npos);
    EXPECT_NE(
        out.str().find("  explain [--high-sensitivity] --cell X,Y --digit D [--lang en|ja]\n"),
        std::string::npos)
        << "required options without brackets";
    EXPECT_NE(out.str().find(" [--cap K]"), std::string::npos);
}

}  // namespace
}  // namespace kz::cli
