#pragma once
// The ball and bottle cells of the skin shop. Both show a skin of the catalogue with its price,
// lock and "in use" marks; the unlock button asks to buy it, and a tap on an unlocked one puts it
// into use. They differ only in their catalogue list, their pictures and what they announce.
#include <string>
#include <vector>

#include "client/ClientEvent.h"
#include "client/modules/ShopModule.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "screens/home/board/UnLokcItem.h"
#include "screens/skins/StyleItem.h"

namespace UI {

struct BallSkin {
    using Info = Game::BallStyleInfo;
    static std::vector<Info>& List(GameClient::ShopModule& shop) { return shop.listBallStyleInfos; }
    static Info*& Current(GameClient::ShopModule& shop) { return shop.currentBallStyleInfo; }
    // Picture `k` (1, 2, ...) of the skin at catalogue position `number`.
    static std::string Sprite(int number, int k);
    static constexpr UnlockType TYPE = UnlockType::Ball;
    static const GameClient::ClientEvent& Changed();
};

struct BuretSkin {
    using Info = Game::BuretStyleInfo;
    static std::vector<Info>& List(GameClient::ShopModule& shop) {
        return shop.listBuretStyleInfos;
    }
    static Info*& Current(GameClient::ShopModule& shop) { return shop.currentBuretStyleInfo; }
    // Every picture of a bottle cell is the one bottle.
    static std::string Sprite(int number, int k);
    static constexpr UnlockType TYPE = UnlockType::Burst;
    static const GameClient::ClientEvent& Changed();
};

template <typename Kind>
class SkinStyleItem : public StyleItem {
public:
    // The catalogue's own entry at `number`; null before the first bind.
    typename Kind::Info* Info = nullptr;
    // The caption on the skin in use.
    Engine::Ref<Engine::Node> unlockInfo;

    void Refresh() override;
    void OnUnlockClick() override;
    // A locked skin cannot be chosen: its toggle goes back. An unlocked one becomes the skin in
    // use and is saved. Either way the list is rebuilt.
    void OnPointerClick(const Engine::PointerEventData& data) override;
};

class BallStyleItem final : public SkinStyleItem<BallSkin> {
public:
    static void Register();
};

class BuretStyleItem final : public SkinStyleItem<BuretSkin> {
public:
    static void Register();
};

}  // namespace UI
