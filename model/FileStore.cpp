#include "model/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>

namespace kz {
namespace {

namespace fs = std::filesystem;

// The new file's name is the target's with this suffix, its Xs replaced by
// letters or digits as mkstemp replaces them.
constexpr std::string_view TemporarySuffix = ".XXXXXX";
constexpr std::string_view NameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names tried before giving up when every one is taken.
constexpr int CreateAttempts = 100;

bool IsTemporaryFor(std::string_view name, const std::vector<std::string>& endings) {
    if (name.size() <= TemporarySuffix.size()) return false;
    const std::string_view target = name.substr(0, name.size() - TemporarySuffix.size());
    const std::string_view suffix = name.substr(target.size());
    if (suffix[0] != '.') return false;
    for (const char c : suffix.substr(1)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
    }
    for (const std::string& ending : endings) {
        if (target.ends_with(ending)) return true;
    }
    return false;
}

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; false when closing reported an error (a delayed write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string SystemReason(int error) {
    return std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name beside `path` for its new file: `path` and TemporarySuffix with the Xs
// replaced by random letters and digits.
std::string TemporaryNameFor(const std::string& path, std::random_device& random) {
    std::uniform_int_distribution<std::size_t> pick(0, NameCharacters.size() - 1);
    std::string name = path + '.';
    for (std::size_t i = 1; i < TemporarySuffix.size(); ++i) name += NameCharacters[pick(random)];
    return name;
}

// Creates the new file beside `path` under a name no file has yet, and stores
// that name in `name`. The file gets the permissions of any new file: open
// applies the umask (or the folder's default ACL) to 0666 itself, so the
// process's umask is never changed. -1 with errno set when no file was made.
int CreateTemporary(const std::string& path, std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        name = TemporaryNameFor(path, random);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the new file the permission bits of the file it replaces; with no file
// at `path` it keeps those it was created with.
bool KeepPermissionsOf(const std::string& path, int fd) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) return true;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Flushes the folder that holds `path` to disk, so that a rename in it
// outlasts a power cut. Best effort: the file is in place already, and some
// file systems cannot sync a folder.
void SyncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

TextFile ReadTextFile(const std::string& path, std::size_t maxLines) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return {TextFileStatus::Missing, {}};
    if (!fs::is_regular_file(status)) return {TextFileStatus::Unreadable, {}};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(MaxTextFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad() || (!in && !in.eof())) return {TextFileStatus::Unreadable, {}};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return TextFileFromBytes(bytes, maxLines);
}

WriteFailure WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    return WriteFileBytes(path, TextFileBytes(lines));
}

WriteFailure WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::string temporary;
    FileDescriptor fd(CreateTemporary(path, temporary));
    if (fd.Get() < 0) return SystemReason(errno);
    const bool written = KeepPermissionsOf(path, fd.Get()) && WriteAll(fd.Get(), bytes) &&
                         ::fsync(fd.Get()) == 0 && fd.Close() &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (written) {
        SyncFolderOf(path);
        return {};
    }
    const int error = errno;
    ::unlink(temporary.c_str());
    return SystemReason(error);
}

void RemoveInterruptedSaves(const std::string& folder, const std::vector<std::string>& endings) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) &&
            IsTemporaryFor(entry->path().filename().string(), endings))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

}  // namespace kz
