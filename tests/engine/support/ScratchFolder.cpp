/*
 * Creates a uniquely named directory for a test, lists it and deletes it on destruction, and reads
 * and writes whole files byte for byte. A folder that cannot be made or a file that cannot be
 * opened raises std::runtime_error, while deletion errors are dropped.
 */
#include "tests/engine/support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace Engine::Testing {

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ballsort-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in this very buffer, so path_ may be taken from pattern only
    // after the call.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error_code, remove_all reports filesystem errors there; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Listing() const {
    // Directory iteration has no fixed order, so the set sorts the names: files b and a give "a
    // b", and an empty folder gives "".
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.insert(entry.path().filename().string());
    std::string listing;
    for (const auto& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

void WriteFileForTest(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFileForTest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Engine::Testing
