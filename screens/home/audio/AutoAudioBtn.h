#pragma once
// The click sound of a control: a pointer click on this node plays `AudioClipPath` on the effect
// channel. A press alone is silent, and so is a press that turns into a drag.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"

namespace UI {

class AutoAudioBtn final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    std::string AudioClipPath = "Audio/click";

    void OnPointerClick(const Engine::PointerEventData& data) override;
};

}  // namespace UI
