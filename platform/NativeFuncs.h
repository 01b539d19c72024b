#pragma once
// The fixed call numbers of the host bridge. A host answers each number with a method of its
// own; the numbers never change, so an old host keeps working with a newer game.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace GameClient {

struct NativeFunc {
    std::string_view name;
    std::int32_t number;
};

// Every logical call name with its number, in number order (there are no numbers 7 to 9 and 40).
std::span<const NativeFunc> NativeFuncs();

// Nothing for a name that is not in the table.
std::optional<std::int32_t> FindNativeFunc(std::string_view name);

}  // namespace GameClient
