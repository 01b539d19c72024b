#pragma once
// A wallpaper cell of the skin shop. Besides the locked and owned states of the other cells, a
// VIP wallpaper counts as owned but only VIP players may use it: others see its VIP button, and a
// tap on it offers VIP instead.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/records/StyleInfo.h"
#include "screens/skins/StyleItem.h"

namespace UI {

class WallPaperStyleItem final : public StyleItem {
public:
    // The catalogue's own entry at `number`; null before the first bind.
    Game::WallPaperStyleInfo* Info = nullptr;
    Engine::Ref<Engine::Button> vipBtn;
    // The caption on the wallpaper in use.
    Engine::Ref<Engine::Node> curInfo;

    void Refresh() override;
    void OnUnlockClick() override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnVipClick();

    static void Register();

protected:
    void OnCreated() override;

private:
    bool InUse() const;
    // Puts this wallpaper into use and saves; `report` tells the analytics about the change.
    void Choose(bool report);
    // Taps that choose nothing leave the toggle as the wallpaper in use has it.
    void PutToggleBack();
};

}  // namespace UI
