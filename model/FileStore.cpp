#include "model/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace kz {
namespace {

namespace fs = std::filesystem;

// What mkstemp puts in place of the Xs: six letters or digits.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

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

// The permission bits a newly created file gets: those of the file it replaces,
// or the usual ones under the process's umask.
mode_t PermissionsFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    std::string temporary = path + std::string(TemporarySuffix);
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0) return SystemReason(errno);
    const bool written = ::fchmod(fd.Get(), PermissionsFor(path)) == 0 &&
                         WriteAll(fd.Get(), TextFileBytes(lines)) && ::fsync(fd.Get()) == 0 &&
                         fd.Close() && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (written) return {};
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
