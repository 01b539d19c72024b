#pragma once
// Named sorting layers, drawn in the order they are listed: a canvas on a later layer draws above
// every canvas on an earlier one, whatever their sort orders. "Default" is always there; a name
// that is not listed sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static constexpr std::string_view DEFAULT = "Default";

    // Replaces the list; "Default" is put first when the list does not name it.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place in the drawing order.
    static int Order(std::string_view name);
    static void Reset() { Set({}); }
};

}  // namespace Engine
