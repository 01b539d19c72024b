#pragma once
// The argument list a screen is shown with: values of any type, possibly none, never absent.
#include <any>
#include <vector>

namespace KUI {

using UIArgs = std::vector<std::any>;

}  // namespace KUI
