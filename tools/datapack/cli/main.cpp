// datapack: joins the table files of content/data into the packaged table database "Data".
#include <iostream>
#include <string>
#include <vector>

#include "foundation/files/AtomicFile.h"
#include "tools/datapack/TablePack.h"

namespace {

constexpr const char* USAGE = R"(Usage: datapack --out FILE TABLE.json...

Joins table files into the one table database the game loads as "Data". Each file holds one
table, {"Columes": [...], "Values": [[...], ...]}, named by the file name without ".json".
A file the game could not load stops the join; FILE is then left as it was.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Help is recognised only as the first word and goes to standard output with status 0; bad
    // usage goes to standard error with status 2.
    if (!words.empty() && (words.front() == "--help" || words.front() == "-h")) {
        std::cout << USAGE;
        return 0;
    }
    // The option has a fixed place: words[0] is --out, words[1] the file to write, and the rest
    // are tables.
    if (words.size() < 2 || words.front() != "--out") {
        std::cerr << USAGE;
        return 2;
    }
    try {
        const std::vector<std::filesystem::path> tables(words.begin() + 2, words.end());
        // JoinTables runs to its end before the write begins, so a bad table throws while FILE is
        // still untouched.
        KPlugin::Files::WriteFileAtomically(words[1], DataPack::JoinTables(tables));
    } catch (const std::exception& error) {
        std::cerr << "datapack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
