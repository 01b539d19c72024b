#pragma once
// Decimal text of integers without formatting work for the small values counters show every
// frame: -100 to 100 come from a table built on first use.
#include <string>

namespace FastIntToString {

std::string ToStringFast(int value);

}  // namespace FastIntToString
