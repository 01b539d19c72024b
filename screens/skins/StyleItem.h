#pragma once
// What every cell of the skin shop shares: the catalogue position it shows, its toggle (on while
// its skin is in use, usable only once the skin is unlocked), the skin's pictures, the "in use"
// mark, the unlock button with the price and the picture of an owned skin not in use.
//
// Cells are recycled as a list scrolls, so every bind sets every mark.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "ui_framework/scroll/SimpleCellView.h"

namespace UI {

class StyleItem : public SimpleCellView, public Engine::IPointerClickHandler {
public:
    // Position of the skin in its catalogue list; the list's items are these positions.
    int number = 0;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::UiImage> current;
    std::vector<Engine::Ref<Engine::UiImage>> items;
    Engine::Ref<Engine::Button> unlockBtn;
    Engine::Ref<Engine::Text> coinNum;
    Engine::Ref<Engine::Node> ImgUnlock;

    void UpdateCell(SimpleViewHolder& holder, const std::any& item) override;
    // Shows the skin at `number` as the catalogue and the skin in use have it now.
    virtual void Refresh() = 0;
    // Opens the unlock confirmation for this cell's skin.
    virtual void OnUnlockClick() = 0;

    // The fields every cell kind has; each kind registers itself with this as its base.
    static void Register();

protected:
    void OnCreated() override;
    // The toggle and the "in use" mark follow `inUse`; a locked skin cannot be chosen.
    void ShowUse(bool inUse, bool locked);
    // The price on the unlock button.
    void ShowPrice(int price);
    // Puts the atlas sprite `name` on `image`; a name the atlas lacks is logged and leaves the
    // picture as it was, so a catalogue that outgrew its art still opens.
    static void ShowSprite(const Engine::Ref<Engine::UiImage>& image, const std::string& name);
};

}  // namespace UI
