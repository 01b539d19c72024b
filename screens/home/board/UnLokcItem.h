#pragma once
// What a skin unlock or a reward gave: the reward dialog and the unlock effect read it to show
// the player what they got.
namespace UI {

// `Burst` is the bottle skin.
enum class UnlockType : int { Ball = 0, Burst = 1, WallPaper = 2, Coin = 3 };

struct UnLokcItem {
    UnLokcItem() = default;
    UnLokcItem(UnlockType unlockType, int amount) : type(unlockType), number(amount) {}

    UnlockType type = UnlockType::Coin;
    // The skin ID, or the coin amount for Coin.
    int number = 0;
};

}  // namespace UI
