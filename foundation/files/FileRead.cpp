#include "foundation/files/FileRead.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

namespace KPlugin::Files {
namespace {

std::system_error FileError(const char* what, const std::filesystem::path& path, int error) {
    return std::system_error(error, std::generic_category(),
                             std::string(what) + " " + path.string());
}

struct OpenFile {
    explicit OpenFile(const std::filesystem::path& path)
        : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd < 0) {
            throw FileError("cannot open", path, errno);
        }
    }
    ~OpenFile() { ::close(fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd;
};

template <typename Buffer>
Buffer ReadWhole(const std::filesystem::path& path) {
    Buffer buffer;
    ReadFileInPieces(path, [&buffer](std::span<const std::uint8_t> piece) {
        buffer.insert(buffer.end(), piece.begin(), piece.end());
    });
    return buffer;
}

}  // namespace

void ReadFileInPieces(const std::filesystem::path& path,
                      const std::function<void(std::span<const std::uint8_t>)>& consume) {
    OpenFile file(path);
    std::uint8_t piece[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileError("cannot read", path, errno);
        }
        if (got == 0) {
            return;
        }
        consume(std::span<const std::uint8_t>(piece, static_cast<std::size_t>(got)));
    }
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::string ReadFileText(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

}  // namespace KPlugin::Files
