#pragma once
// Routes to screens the game does not have yet (the shops, the piggy bank, the wheel, the sign-in,
// the VIP and gift dialogs, the account screen). A tap on one says so in the log and does nothing
// else, so every such route is easy to find when its screen arrives.
#include <string_view>

namespace UI::LaterScreens {

// `from` is the screen whose button asked ("MainBoard"), `screen` the one it would open.
void Open(std::string_view from, std::string_view screen);

}  // namespace UI::LaterScreens
