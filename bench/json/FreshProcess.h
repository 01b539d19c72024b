#pragma once

#include <string>
#include <vector>

// Runs this executable again with `arguments` and returns the one number it prints: a measurement
// taken in a process that has allocated nothing before it.
double NumberPrintedByFreshProcess(const std::vector<std::string>& arguments);
