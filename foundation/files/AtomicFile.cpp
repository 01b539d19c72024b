#include "foundation/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace KPlugin::Files {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            std::string(what) + " " + path.string());
}

void WriteAll(int fd, std::span<const std::uint8_t> data, const std::filesystem::path& path) {
    while (!data.empty()) {
        ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            Fail("cannot write", path);
        }
        data = data.subspan(static_cast<std::size_t>(put));
    }
}

// The umask without changing it: umask() would have to set it, racing other threads' files.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return 022;
}

constexpr std::string_view TemporarySuffix = ".XXXXXX";

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot open folder", folder);
    }
    int result = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (result != 0) {
        Fail("cannot flush folder", folder, error);
    }
}

// Owns the temporary file until it has been renamed into place; removes it on every other exit.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& target, NewFileAccess access)
        : name_((target.parent_path() /
                 ("." + target.filename().string() + std::string(TemporarySuffix)))
                    .string()) {
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) {
            Fail("cannot create a temporary file beside", target);
        }
        // mkstemp makes the file private whatever the umask.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) {
            // A file that holds credentials loses what others could read, whoever made it so.
            ::fchmod(fd_, old.st_mode & (access == NewFileAccess::OwnerOnly ? 07700 : 07777));
        } else if (access == NewFileAccess::FollowUmask) {
            ::fchmod(fd_, 0666 & ~CurrentUmask());
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_) {
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::span<const std::uint8_t> data, const std::filesystem::path& target) {
        WriteAll(fd_, data, target);
        if (::fsync(fd_) != 0) {
            Fail("cannot flush", target);
        }
        int result = ::close(fd_);
        fd_ = -1;
        if (result != 0) {
            Fail("cannot close", target);
        }
    }

    void RenameOver(const std::filesystem::path& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) {
            Fail("cannot replace", target);
        }
        renamed_ = true;
    }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                         NewFileAccess access) {
    std::filesystem::path target =
        path.has_parent_path() ? path : std::filesystem::path(".") / path;
    TemporaryFile temporary(target, access);
    temporary.Write(data, target);
    temporary.RenameOver(target);
    SyncFolder(target.parent_path());
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         NewFileAccess access) {
    WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), access);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const auto isTemporary = [](const std::string& name) {
        const std::size_t unique = TemporarySuffix.size() - 1;
        if (name.size() < 2 + TemporarySuffix.size() || name.front() != '.' ||
            name[name.size() - TemporarySuffix.size()] != '.')
            return false;
        for (std::size_t i = name.size() - unique; i < name.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
        return true;
    };
    int removed = 0;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (!entry->is_regular_file(error) || !isTemporary(entry->path().filename().string()))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace KPlugin::Files
