#pragma once

#include <string>

// A save document of the game's shape for a player far into the game: every module's value under
// its key, with the progress on each of `levels` levels as its own small object under the level's
// number, printed by our writer as the game stores it. The same text on every call.
std::string SaveDocumentText(int levels);
