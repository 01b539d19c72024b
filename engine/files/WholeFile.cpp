/*
 * Reads a file whole into a string, and replaces a file's contents so that its name leads to
 * either the old bytes or the new ones, never to a part. Writing goes through a temporary file
 * that is filled, flushed, closed and renamed over the target, in that order. Failures are thrown
 * as std::system_error carrying errno.
 */
#include "engine/files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) {
    int code = errno;  // building the message may change errno
    throw std::system_error(code, std::generic_category(), what + " " + file.string());
}

// Closes the descriptor when the scope ends, whatever way it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closing reports write-back failures that a destructor would swallow.
    int Close() {
        int result = close(fd_);
        // Marks the descriptor as gone even when close failed, so the destructor does not close a
        // number the system may have handed out again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the loop offers the
        // remaining 6. A call interrupted by a signal is simply repeated.
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", file);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// The rename is only durable once the folder's entry is on the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || fsync(fd.Get()) != 0) ThrowErrno("cannot flush the folder", folder);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Only a missing file gives nullopt; an empty file gives an empty string.
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("cannot open", file);
    }
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) ThrowErrno("cannot inspect", file);
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) throw std::system_error(EISDIR, std::generic_category(), "cannot read " + file.string());

    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", file);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

void WriteWholeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    // The temporary file sits beside the target because rename cannot cross file systems:
    // data/save uses data/.save.XXXXXX. mkostemp overwrites the X's in place, so `temporary` then
    // holds the real name.
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();

    FileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) ThrowErrno("cannot create a temporary file for", file);
    try {
        WriteAll(fd.Get(), bytes, temporary);
        // Flushed before the rename, or after a power cut the target's name could lead to data
        // that never reached the disk.
        if (fsync(fd.Get()) != 0) ThrowErrno("cannot flush", temporary);
        if (fd.Close() != 0) ThrowErrno("cannot close", temporary);
        if (rename(temporary.c_str(), file.c_str()) != 0) ThrowErrno("cannot replace", file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // Outside the try block, as the temporary name no longer exists by now. If this throws, the
    // new contents are already in place.
    SyncFolder(folder);
}

}  // namespace Engine
