/*
 * Runs the file writers and the reader against real files in a temporary folder, checking
 * contents, permissions and failures. The writers give an empty result on success, and the folder
 * is listed afterwards so that a leftover temporary file would show. Umask and FileSizeLimit
 * change state of the whole process and undo it in their destructors, so each lives in an inner
 * block around the call it affects.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "model/FileStore.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

TEST(WriteTextFile, ReplacesTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string path = folder.PathOf("state.daw");
    folder.Write("state.daw", "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // with default permissions would be noticed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteTextFile(path, {"new", "データ"}), "");
    // The UTF-8 text is stored as Shift_JIS, two bytes for each kana. Each line ends in CR, and
    // one CR LF closes the file.
    EXPECT_EQ(folder.Read("state.daw"), "new\r\x83\x66\x81\x5b\x83\x5e\r\r\n");
    EXPECT_EQ(folder.Names(), Lines{"state.daw"}) << "no temporary file is left";
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileBytes, ReplacesTheFileWithTheBytesUnchanged) {
    TempFolder folder;
    folder.Write("walk.html", "old");
    const std::string utf8 = "<p>解説</p>\n<p>完成</p>\n";
    EXPECT_EQ(WriteFileBytes(folder.PathOf("walk.html"), utf8), "");
    EXPECT_EQ(folder.Read("walk.html"), utf8) << "no Shift_JIS, no CR";
    EXPECT_EQ(folder.Names(), Lines{"walk.html"});
}

// Sets the process's umask for the life of the object.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t old_;
};

TEST(WriteTextFile, ANewFileGetsTheUmaskAndAReplacedOneKeepsItsMode) {
    // Without oldMode the result is 0666 less the umask bits, so 022 gives 0644. With oldMode the
    // umask has no say: 0666 stays 0666 even under 077.
    const struct {
        mode_t umask;
        std::optional<mode_t> oldMode;
        mode_t mode;
    } cases[] = {
        {022, {}, 0644},   {077, {}, 0600}, {0, {}, 0666},
        {077, 0666, 0666}, {0, 0600, 0600}, {027, 0751, 0751},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.PathOf("KazumadoWK.INI");
        if (c.oldMode) {
            folder.Write("KazumadoWK.INI", "old");
            // chmod ignores the umask, so the old file has exactly the mode in the table.
            ASSERT_EQ(::chmod(path.c_str(), *c.oldMode), 0);
        }
        {
            const Umask mask(c.umask);
            EXPECT_EQ(WriteTextFile(path, {"new"}), "");
            // The umask can only be read by setting it, so this sets the expected value again and
            // compares the one returned.
            EXPECT_EQ(::umask(c.umask), c.umask) << "the umask is left as it was";
        }
        struct stat written {};
        ASSERT_EQ(::stat(path.c_str(), &written), 0);
        // 07777 removes the file type bits that st_mode also holds.
        EXPECT_EQ(written.st_mode & 07777, c.mode) << std::oct << c.umask;
        EXPECT_EQ(folder.Names(), Lines{"KazumadoWK.INI"});
    }
}

// Makes every write beyond a few bytes fail, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // SIGXFSZ ends the process by default. Ignoring it before the limit drops turns an
        // oversized write into an ordinary error.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered; with the hard limit untouched, the destructor may raise
        // it again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST(WriteTextFile, AFailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const std::string path = folder.PathOf("KazumadoWK.INI");
    folder.Write("KazumadoWK.INI", "the good settings");
    WriteFailure failure;
    {
        FileSizeLimit limit(8);
        // 200 lines of ten characters and a CR make 2200 bytes, far beyond the limit of 8.
        failure = WriteTextFile(path, Lines(200, "0123456789"));
    }
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(folder.Read("KazumadoWK.INI"), "the good settings");
    EXPECT_EQ(folder.Names(), Lines{"KazumadoWK.INI"});
}

TEST(WriteTextFile, ReportsPlacesThatCannotHoldTheFile) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "a folder");
    EXPECT_FALSE(WriteTextFile(folder.PathOf("no such folder/x.dat"), {"x"}).empty());
    EXPECT_FALSE(WriteTextFile(folder.PathOf("a folder"), {"x"}).empty());
    EXPECT_TRUE(fs::is_directory(folder.Path() / "a folder"));
    EXPECT_EQ(folder.Names(), Lines{"a folder"});
}

TEST(ReadTextFile, RefusesWhatIsNoTextFileWithoutReadingItAll) {
    TempFolder folder;
    folder.Write("empty", "");
    // The explicit length keeps the zero bytes, which would otherwise end the string.
    folder.Write("binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    folder.Write("huge", std::string(3 * MaxTextFileBytes, '\n'));
    fs::create_directory(folder.Path() / "folder");
    // Nothing ever writes to this pipe, so a reader that opened it in blocking mode would hang the
    // test.
    ASSERT_EQ(::mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        TextFileStatus status;
    } cases[] = {
        {"empty", TextFileStatus::Read},      {"binary", TextFileStatus::NotText},
        {"huge", TextFileStatus::TooLarge},   {"folder", TextFileStatus::Unreadable},
        {"pipe", TextFileStatus::Unreadable}, {"missing", TextFileStatus::Missing},
    };
    for (const auto& c : cases) {
        const TextFile file = ReadTextFile(folder.PathOf(c.name), 292);
        EXPECT_EQ(file.status, c.status) << c.name;
        EXPECT_TRUE(file.lines.empty()) << c.name;
    }
}

}  // namespace
}  // namespace kz
