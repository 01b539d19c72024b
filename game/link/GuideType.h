#pragma once
// Which prop the prop tutorial dialog demonstrates. Defined here because the board, which sits
// below the tutorial screens, is what opens the dialog on a prop's unlock level.
#include <cstdint>

namespace Game {

enum class GuideType : std::int32_t { Revoke, Magic, Transform };

}  // namespace Game
