/*
 * Runs the table-store check on the raw input and aborts on a non-empty message, which the fuzzer
 * reports as a crash.
 */
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/json/JsonFuzzProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!JsonFuzz::TablesPropertyBroken(std::string_view(reinterpret_cast<const char*>(data), size))
             .empty()) {
        std::abort();
    }
    return 0;
}
