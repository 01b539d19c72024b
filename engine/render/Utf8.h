#pragma once
// UTF-8 to code points for text layout. Malformed bytes become U+FFFD, one per bad byte, so a
// broken string still shows where it broke instead of losing the rest.
#include <string>
#include <string_view>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
