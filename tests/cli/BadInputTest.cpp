// kazumado-cli run as a program on bad input, bad arguments and output that
// cannot be written: exit code, the whole of standard error and the lines of
// the objects written.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliProgramPath.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

extern char** environ;

namespace kz {
namespace {

// DiskFull sends standard output to /dev/full, where writes fail with ENOSPC. Closed starts the
// program without descriptor 1, so writes fail with EBADF.
enum class Output { File, DiskFull, Closed };

struct Finished {
    // Stays -1 when the program could not be started or was ended by a signal, which no expected
    // status matches.
    int status = -1;
    std::string err;
    std::vector<int> lines;  // the "line" of each object written
};

// All three streams are files, not pipes, so the program can be waited for before anything is
// read: it cannot block on a full pipe.
Finished RunProgram(const TempFolder& dir, std::vector<std::string> args, const std::string& input,
                    Output output) {
    dir.Write("in", input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, dir.PathOf("in").c_str(), O_RDONLY, 0);
    if (output == Output::Closed) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        const std::string out = output == Output::DiskFull ? "/dev/full" : dir.PathOf("out");
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, dir.PathOf("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The program path becomes argv[0]. It must go in before the pointers below are taken, since
    // inserting moves the strings and would leave the pointers dangling.
    args.insert(args.begin(), testing::CliProgramPath());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    Finished run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int waitStatus = 0;
        waitpid(pid, &waitStatus, 0);
        if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = dir.Read("err");
    std::istringstream objects(dir.Read("out"));
    // A line that is not a JSON object with a whole number as its "line" makes this throw, which
    // fails the test.
    for (std::string line; std::getline(objects, line);)
        run.lines.push_back(nlohmann::json::parse(line)["line"].get<int>());
    return run;
}

const std::string& P = testing::HardPuzzle;

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again without end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

TEST(BadInput, ClearMessageExitCodeAndNothingLost) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        Output output;
        int status;
        std::string err;  // {dir} stands for the test's folder
        std::vector<int> lines;
    };
    // Only the unknown options expect this line. Standard error is compared whole, so usage
    // printed after another error would fail the test.
    const std::string usage = "Usage: kazumado-cli COMMAND [options] [FILE]\n";
    const Case cases[] = {
        {{"moves"},
         P + "\n",
         Output::DiskFull,
         2,
         "kazumado-cli: cannot write the output: No space left on device\n",
         {}},
        {{"--help"},
         "",
         Output::DiskFull,
         2,
         "kazumado-cli: cannot write the output: No space left on device\n",
         {}},
        {{"moves"},
         P + "\n",
         Output::Closed,
         2,
         "kazumado-cli: cannot write the output: Bad file descriptor\n",
         {}},
        {{"moves", "{dir}"},
         "",
         Output::File,
         2,
         "kazumado-cli: cannot read '{dir}': Is a directory\n",
         {}},
        {{"moves", "/proc/self/mem"},
         "",
         Output::File,
         2,
         "kazumado-cli: cannot read '/proc/self/mem': Input/output error\n",
         {}},
        {{"moves"}, P + "\r" + P + "\r" + P + "\r", Output::File, 0, "", {1, 2, 3}},
        {{"moves", "-"}, P + "\r\n\r\n" + P + "\n" + P, Output::File, 0, "", {1, 3, 4}},
        {{"moves"},
         std::string(1, '\0') + P + "\n" + P + "\n",
         Output::File,
         1,
         "kazumado-cli: line 1: not a puzzle: character '\\x00' at cell 1 is not 1-9, '.' or "
         "'0'\n",
         {2}},
        {{"moves"},
         "123\xFF" + P + "\n",
         Output::File,
         1,
         "kazumado-cli: line 1: not a puzzle: character '\\xff' at cell 4 is not 1-9, '.' or "
         "'0'\n",
         {}},
        {{"moves"}, "\xEF\xBB\xBF" + P + "\n" + P + "\n", Output::File, 0, "", {1, 2}},
        {{"moves"},
         "\xEF\xBB" + P + "\n",
         Output::File,
         1,
         "kazumado-cli: line 1: not a puzzle: character '\\xef' at cell 1 is not 1-9, '.' or "
         "'0'\n",
         {}},
        {{"moves"},
         P + std::string(70000, '.') + "\n" + P + "\n",
         Output::File,
         1,
         "kazumado-cli: line 1: not a puzzle: longer than 65536 bytes\n",
         {2}},
        {{"moves", "-x", "one.txt"},
         "",
         Output::File,
         2,
         "kazumado-cli: unknown option '-x'\n" + usage,
         {}},
        {{"solve", "--nonsense"},
         "",
         Output::File,
         2,
         "kazumado-cli: unknown option '--nonsense'\n" + usage,
         {}},
        {{"moves"},
         P.substr(0, 80) + "\t1\n" + P + "\t1\n" + P + " \t\n",
         Output::File,
         1,
         "kazumado-cli: line 1: not a puzzle: only 80 of 81 cells\n",
         {2, 3}},
    };
    // All cases share this folder, and a run empties "out" only with Output::File. The three cases
    // with another output stand first, before any run has left an "out" that would be read as
    // theirs.
    const TempFolder dir;
    for (const Case& c : cases) {
        std::vector<std::string> args;
        // The folder's path is known only at run time, so it is filled in here and in the expected
        // message.
        for (const std::string& a : c.args) args.push_back(Replaced(a, "{dir}", dir.Path()));
        const Finished run = RunProgram(dir, args, c.input, c.output);
        // Cut to 100 bytes because one input is over 70000 bytes long.
        const std::string what = ::testing::PrintToString(c.args) + " on " +
                                 ::testing::PrintToString(c.input.substr(0, 100));
        EXPECT_EQ(run.status, c.status) << what;
        EXPECT_EQ(run.err, Replaced(c.err, "{dir}", dir.Path())) << what;
        EXPECT_EQ(run.lines, c.lines) << what;
    }
}

}  // namespace
}  // namespace kz
