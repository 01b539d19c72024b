/*
 * Gives shop cells their common drawing and binding. A list hands UpdateCell a catalogue position,
 * which is stored in `number` before the kind's own Refresh reads it and draws through the helpers
 * here.
 */
#include "screens/skins/StyleItem.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

// OnUnlockClick is virtual, so the click reaches the kind's own version.
void StyleItem::OnCreated() { ScreenWidgets::Bind(unlockBtn, this, &StyleItem::OnUnlockClick); }

void StyleItem::UpdateCell(SimpleViewHolder&, const std::any& item) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, and the cell
    // then keeps its previous skin.
    const int* position = std::any_cast<int>(&item);
    if (!position) {
        Engine::Log::Error("[ShopDialog] a skin cell was given something other than a position");
        return;
    }
    number = *position;
    Refresh();
}

void StyleItem::ShowUse(bool inUse, bool locked) {
    if (toggle) {
        // Set without notifying, so drawing a cell is not taken for a choice.
        toggle->SetIsOnWithoutNotify(inUse);
        toggle->SetInteractable(!locked);
    }
    ScreenWidgets::SetShown(current, inUse);
}

void StyleItem::ShowPrice(int price) {
    if (coinNum) coinNum->SetText(std::to_string(price));
}

void StyleItem::ShowSprite(const Engine::Ref<Engine::UiImage>& image, const std::string& name) {
    if (!image) return;
    try {
        image->SetSpriteName(name);
    } catch (const std::invalid_argument&) {
        Engine::Log::Error("[ShopDialog] the atlas has no sprite \"" + name + "\"");
    }
}

void StyleItem::Register() {
    Engine::TypeRegistry::Register<StyleItem>("StyleItem")
        .Field("toggle", &StyleItem::toggle)
        .Field("current", &StyleItem::current)
        .Field("items", &StyleItem::items)
        .Field("unlockBtn", &StyleItem::unlockBtn)
        .Field("coinNum", &StyleItem::coinNum)
        .Field("ImgUnlock", &StyleItem::ImgUnlock);
}

}  // namespace UI
