#pragma once
// Pictures that depend on the player: one drawn for Simplified Chinese and one for every other
// language, and a picture that shines a few times when it appears.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

namespace UI {

// At creation, shows `imgZH` exactly when the language is Simplified Chinese, `imgEN` otherwise.
class LocalImg final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UiImage> imgZH;
    Engine::Ref<Engine::UiImage> imgEN;

protected:
    void OnCreated() override;
};

// Pulses the picture's opacity up to full and back, 15 passes of half a second.
class ShineItem final : public Engine::Behaviour {
public:
    static constexpr float PASS_SECONDS = 0.5f;
    static constexpr int PASSES = 15;

    Engine::Ref<Engine::UiImage> image;

protected:
    void Start() override;
};

void RegisterLanguagePictures();

}  // namespace UI
