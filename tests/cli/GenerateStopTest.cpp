// kazumado-cli generate run as a program and stopped by a signal while it
// works: each question's line is in the output, whole, as soon as it is made,
// and the run ends with the lines made so far, in order, on any number of jobs.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliProgramPath.h"
#include "cli/Runner.h"
#include "support/TempFolder.h"

extern char** environ;

namespace kz {
namespace {

// Starts the program with standard output and error in files of `dir`; the
// process id, or 0 when it could not be started.
pid_t Start(const TempFolder& dir, std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, dir.PathOf("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, dir.PathOf("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), testing::CliProgramPath());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Waits until the file holds `lines` whole lines while the process still runs;
// false when the process ended first (it is then reaped) or when the lines did
// not come within the deadline (it is then killed and reaped), well inside the
// test's own limit.
bool LinesWhileRunning(const TempFolder& dir, const std::string& name, pid_t pid,
                       std::size_t lines) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (LineCount(dir.Read(name)) >= lines) return true;
        int waitStatus = 0;
        if (waitpid(pid, &waitStatus, WNOHANG) != 0) return false;
        usleep(20 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// The output of an unstopped run of `count` questions.
std::string Questions(std::size_t count, std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    args.insert(args.begin(), "generate");
    args.insert(args.end(), {"--count", std::to_string(count), "--jobs", "1"});
    cli::RunCli(args, {in, out, err});
    return out.str();
}

// The exit status, or -1 when a signal ended the process.
int ExitStatus(pid_t pid) {
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

TEST(GenerateStopped, BySignalAfterWholeLines) {
    struct Case {
        int signal;
        int status;
        const char* name;
        const char* jobs;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {SIGINT, 130, "SIGINT", "1", {"--seed", "9"}},
        {SIGTERM, 143, "SIGTERM", "2", {"--seed", "9"}},
        {SIGTERM, 143, "SIGTERM", "2", {"--technique", "trial", "--seed", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.args.front());
        const TempFolder dir;
        std::vector<std::string> args{"generate", "--count", "1000", "--jobs", c.jobs};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const pid_t pid = Start(dir, args);
        ASSERT_NE(pid, 0);
        ASSERT_TRUE(LinesWhileRunning(dir, "out", pid, 1)) << "the first question waits for more";
        kill(pid, c.signal);
        EXPECT_EQ(ExitStatus(pid), c.status);
        const std::string out = dir.Read("out");
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n') << "the last line is whole";
        std::istringstream lines(out);
        std::size_t made = 0;
        for (std::string line; std::getline(lines, line); ++made) {
            const auto question = nlohmann::json::parse(line);
            EXPECT_EQ(question["puzzle"].get<std::string>().size(), 81u);
        }
        EXPECT_LT(made, 1000u);
        EXPECT_EQ(out, Questions(made, c.args)) << "the first questions of the seed";
        EXPECT_EQ(dir.Read("err"), "kazumado-cli: generate stopped by " + std::string(c.name) +
                                       " after " + std::to_string(made) +
                                       (made == 1 ? " question\n" : " questions\n"));
    }
}

TEST(GenerateStopped, NotBySigintWhenStartedWithItIgnored) {
    // A background job of a script starts with SIGINT ignored.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &previous);
    const TempFolder dir;
    const pid_t pid = Start(dir, {"generate", "--count", "1000", "--seed", "9", "--jobs", "1"});
    sigaction(SIGINT, &previous, nullptr);
    ASSERT_NE(pid, 0);
    ASSERT_TRUE(LinesWhileRunning(dir, "out", pid, 1));
    kill(pid, SIGINT);
    const std::size_t made = LineCount(dir.Read("out"));
    ASSERT_TRUE(LinesWhileRunning(dir, "out", pid, made + 1)) << "SIGINT stopped the run";
    kill(pid, SIGTERM);
    EXPECT_EQ(ExitStatus(pid), 143);
}

}  // namespace
}  // namespace kz
