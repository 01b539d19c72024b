#pragma once
// The places the command line names for the game to write to, checked before anything opens: a
// data folder that cannot be made or a screenshot that could not be saved would otherwise be
// found out only after a whole run, or deep inside the start-up with no word of which flag it was.
#include <optional>
#include <string>

#include "app/launch/CommandLine.h"

namespace App {

// What is wrong, naming the flag and the path; nothing when every named place can be written.
std::optional<std::string> CheckWritablePaths(const Options& options);

}  // namespace App
