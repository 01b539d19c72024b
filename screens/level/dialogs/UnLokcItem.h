#pragma once
// A reward that has just been granted, as the reward dialog shows it: a skin of one of three
// kinds (by its style ID) or a number of coins.
namespace UI {

enum class UnlockType : int { Ball = 0, Burst = 1, WallPaper = 2, Coin = 3 };

struct UnLokcItem {
    UnlockType type = UnlockType::Coin;
    // The style ID, or the number of coins.
    int number = 0;
};

}  // namespace UI
