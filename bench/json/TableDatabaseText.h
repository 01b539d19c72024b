#pragma once

#include <string>

// A table database of the game's shape, a few megabytes of it: thousands of level rows with
// ints, floats, escaped and non-ASCII strings and nested arrays of bottles, and style rows.
// The same text on every call.
std::string TableDatabaseText();
