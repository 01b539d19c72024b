#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#include <filesystem>
#include <string>

namespace Engine::Testing {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names of the folder's entries, sorted.
    std::string Listing() const;

private:
    std::filesystem::path path_;
};

// Writes bytes to a file as they are, for setting up what a test reads.
void WriteFileForTest(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFileForTest(const std::filesystem::path& file);

}  // namespace Engine::Testing
