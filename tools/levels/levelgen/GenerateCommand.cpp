/*
 * Turns a count and a seed into a table file, passing each generated level through its record form
 * before the whole list is written at once.
 */
#include <ostream>

#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelRecord.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/levelgen/Commands.h"

namespace LevelTools {

int GenerateCommand(const Options& options, std::ostream& out) {
    // The upper limit of 100,000 keeps the narrowing to int lossless.
    const int count = static_cast<int>(options.Number("count", 1, 100'000));
    const std::uint64_t seed = options.Number("seed", 0, UINT64_MAX);
    const std::string path = options.Text("out");

    std::vector<LevelRecord> records;
    for (const GeneratedLevel& level : LevelGenerator(seed).Generate(count)) {
        records.push_back(RecordOf(level.id, level.board));
    }
    WriteLevelTableFile(path, records);
    out << "wrote " << count << " levels from seed " << seed << " to " << path << '\n';
    return 0;
}

}  // namespace LevelTools
