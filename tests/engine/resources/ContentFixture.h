#pragma once
// A packaged content folder made of real files for one test, plus the few file kinds the loaders
// read: any file by its path inside the folder, and real PNG pictures of a given size.
#include <filesystem>
#include <string>

#include "tests/engine/support/ScratchFolder.h"

namespace Engine::Testing {

// A valid RGBA PNG of that size, every pixel opaque white.
std::string PngBytes(int width, int height);

class ContentFixture {
public:
    const std::filesystem::path& Root() const { return folder_.Path(); }
    // Writes `bytes` to `relative` inside the folder, making its folders; returns the full path.
    std::filesystem::path Put(const std::string& relative, const std::string& bytes) const;
    std::filesystem::path PutPng(const std::string& relative, int width, int height) const {
        return Put(relative, PngBytes(width, height));
    }

private:
    ScratchFolder folder_;
};

}  // namespace Engine::Testing
