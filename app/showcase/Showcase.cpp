#include "app/showcase/Showcase.h"

#include <stdexcept>

#include "engine/application/Application.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace App {

void Showcase::OnCreated() {
    if (buttonFace) firstSprite_ = buttonFace->SpriteName();
    if (button) tapToken_ = button->onClick.AddListener([this] { OnTap(); });
    if (languageLabel)
        languageLabel->SetText(std::string("Desktop language: ") +
                               Engine::SystemLanguageName(Engine::Application::Language()));
}

void Showcase::Start() {
    if (pulse) Engine::Tweens::Scale(pulse.Get(), 1.12f, 0.8f).SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    if (spin)
        Engine::Tweens::LocalRotate(spin.Get(), {0, 0, 360}, 4.0f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
}

void Showcase::OnDestroyed() {
    if (button) button->onClick.RemoveListener(tapToken_);
}

void Showcase::OnTap() {
    ++taps_;
    if (buttonLabel) buttonLabel->SetText("Tapped ×" + std::to_string(taps_));
    if (buttonFace && !tappedSprite.empty()) buttonFace->SetSpriteName(taps_ % 2 == 1 ? tappedSprite : firstSprite_);
}

void RegisterShowcaseTypes() {
    if (Engine::TypeRegistry::Find(typeid(Showcase))) return;
    Engine::TypeRegistry::Register<Showcase>("Showcase")
        .Field("button", &Showcase::button)
        .Field("buttonLabel", &Showcase::buttonLabel)
        .Field("buttonFace", &Showcase::buttonFace)
        .Field("tappedSprite", &Showcase::tappedSprite)
        .Field("pulse", &Showcase::pulse)
        .Field("spin", &Showcase::spin)
        .Field("languageLabel", &Showcase::languageLabel);
}

Engine::Node* OpenShowcase(Engine::World& world) {
    const std::shared_ptr<const Engine::Template> showcase = world.Templates().Load(Showcase::TemplateName);
    if (!showcase) throw std::runtime_error(std::string("the content has no template \"") + Showcase::TemplateName + "\"");
    return Engine::Instantiate(*showcase);
}

}  // namespace App
