#pragma once
// The scene the game opens until its launcher exists: one screen that shows the engine at work in
// the game's style (sliced art, text in the three languages, a button that answers a tap, a
// running tween, a toggle, a slider and a scrolling list) so a person, a screenshot or a script
// can see that drawing, input and time work.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace App {

class Showcase final : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "showcase/Showcase";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonLabel;
    Engine::Ref<Engine::UiImage> buttonFace;
    // The face the button shows after an odd number of taps.
    std::string tappedSprite;
    // Breathes in and out for ever.
    Engine::Ref<Engine::Node> pulse;
    // Turns for ever.
    Engine::Ref<Engine::Node> spin;
    Engine::Ref<Engine::Text> languageLabel;
    Engine::Ref<Engine::Slider> volume;
    // The volume as a whole number.
    Engine::Ref<Engine::Text> volumeLabel;
    // The scroll view's content; it gets `levelCount` rows made from the template `levelRow`,
    // stacked from the top, and grows to hold them.
    Engine::Ref<Engine::RectTransform> levelList;
    std::string levelRow;
    int levelCount = 0;
    // What an earned star of a row shows instead of the row's own (unlit) one.
    std::string litStarSprite;

    int Taps() const { return taps_; }

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void OnTap();
    void ShowVolume(float value);
    void FillLevelList();

    int taps_ = 0;
    std::string firstSprite_;
    Engine::UiEvent<>::Token tapToken_{};
    Engine::UiEvent<float>::Token volumeToken_{};
};

void RegisterShowcaseTypes();

// Makes the showcase's tree from its template as a root of the world's scene.
Engine::Node* OpenShowcase(Engine::World& world);

}  // namespace App
