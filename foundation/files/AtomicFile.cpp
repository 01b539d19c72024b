#include "foundation/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>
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
    explicit TemporaryFile(const std::filesystem::path& target)
        : name_((target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string()) {
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) {
            Fail("cannot create a temporary file beside", target);
        }
        // mkstemp makes the file private; a replaced file keeps the access rights it had.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) {
            ::fchmod(fd_, old.st_mode & 07777);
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

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    std::filesystem::path target =
        path.has_parent_path() ? path : std::filesystem::path(".") / path;
    TemporaryFile temporary(target);
    temporary.Write(data, target);
    temporary.RenameOver(target);
    SyncFolder(target.parent_path());
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace KPlugin::Files
