// generate on several threads: each question draws from its own seed, so the
// output is that of one job, whatever the number of jobs.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/TempFolder.h"

namespace kz::cli {
namespace {

using Outcome = testing::CliText;

// Appends --jobs to the case's own arguments, so one list can be run with different numbers of
// jobs. `terminal` tells the command whether to act as if it wrote to a terminal.
Outcome Generate(std::vector<std::string> args, const std::string& jobs, bool terminal = false) {
    args.insert(args.begin(), "generate");
    args.insert(args.end(), {"--jobs", jobs});
    return testing::RunCliText(args, "", terminal);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Seeds whose questions come after few tries. Three jobs divide none of the
// counts, and one count is below the number of jobs.
TEST(GenerateJobs, EveryNumberOfJobsPrintsWhatOneJobPrints) {
    const TempFolder folder;
    folder.Write("pattern.txt",
                 "1.1...1.1.1..1..1....1.1...1...1...1.1.....1.1...1...1...1.1....1..1..1.1.1...1.1"
                 "\n");
    folder.Write("sixteen.txt", std::string(16, '1') + std::string(65, '.') + "\n");
    // The number of questions also gives the expected status: 0 questions stands for a refused
    // pattern, which ends with 1. That case checks that the error text, too, is the same for any
    // number of jobs.
    const struct {
        std::vector<std::string> args;
        std::size_t questions;
    } cases[] = {
        {{"--pattern", "90", "--seed", "13", "--count", "5"}, 5},
        {{"--pattern", folder.PathOf("pattern.txt"), "--seed", "1", "--count", "5"}, 5},
        {{"--mode", "L", "--waza-l", "2", "--pattern", "90", "--seed", "12", "--count", "2"}, 2},
        {{"--mode", "elimination", "--seed", "5", "--count", "4"}, 4},
        {{"--technique", "trial", "--seed", "3", "--count", "5"}, 5},
        {{"--pattern", folder.PathOf("sixteen.txt"), "--count", "5"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Outcome one = Generate(c.args, "1");
        EXPECT_EQ(one.status, c.questions == 0 ? 1 : 0) << one.err;
        const auto lines = Lines(one.out);
        EXPECT_EQ(lines.size(), c.questions);
        // A set drops equal lines, so a smaller size means that a question came twice.
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size())
            << "each question draws from a seed of its own";
        // The run with one job is the reference, and status, output and errors must all equal it.
        for (const char* jobs : {"2", "3"}) {
            const Outcome several = Generate(c.args, jobs);
            EXPECT_EQ(several.status, one.status) << jobs;
            EXPECT_EQ(several.out, one.out) << jobs;
            EXPECT_EQ(several.err, one.err) << jobs;
        }
    }
}

TEST(GenerateJobs, ProgressOnATerminal) {
    // In these raw strings the regex, not the compiler, reads \r and \n. The spaces before \n must
    // be there, one or more. The second case gives no --count and expects the singular "1
    // question", and elimination shows no tries per second.
    const struct {
        std::vector<std::string> args;
        std::string lastLine;
    } cases[] = {
        {{"--pattern", "90", "--seed", "13", "--count", "5"},
         R"(\r5 questions, [0-9]+ tries/s, [0-9]+:[0-5][0-9] +\n)"},
        {{"--mode", "elimination", "--seed", "5"}, R"(\r1 question, [0-9]+:[0-5][0-9] +\n)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Outcome shown = Generate(c.args, "2", true);
        ASSERT_EQ(shown.status, 0) << shown.err;
        // Each progress update begins with a carriage return and overwrites the one before, so the
        // text from the last '\r' on is what stays on the screen. With no '\r' at all, substr
        // throws and the test fails.
        const std::string last = shown.err.substr(shown.err.rfind('\r'));
        EXPECT_TRUE(std::regex_match(last, std::regex(c.lastLine))) << last;
        // The same arguments without a terminal, so progress never mixes with the errors in a
        // redirected stream.
        EXPECT_EQ(Generate(c.args, "2").err, "") << "nothing when not a terminal";
    }
}

}  // namespace
}  // namespace kz::cli
