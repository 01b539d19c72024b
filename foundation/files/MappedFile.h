#pragma once
// A file's bytes mapped read-only into memory: reading them makes no system call and costs memory
// only for the pages touched, which the system can drop and read again. For files read in small
// pieces again and again (the fonts' glyph outlines). The file must not change while mapped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace KPlugin::Files {

class MappedFile {
public:
    // Raises std::system_error naming the path when the file cannot be opened or mapped.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Empty for an empty file.
    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

private:
    void Unmap() noexcept;

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace KPlugin::Files
