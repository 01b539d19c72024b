/*
 * Drives a demo screen whose parts are references that may be unset, so each piece of work checks
 * its own part and the rest carries on without it. Creation notes the button's first sprite and
 * hooks the tap and volume listeners; the start step then launches the endless tweens and builds
 * the level rows; destruction unhooks the listeners. A template that cannot be found ends in an
 * exception.
 */
#include "app/showcase/Showcase.h"

#include <cmath>
#include <stdexcept>

#include "engine/application/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace App {
namespace {

// StarsEarned takes a remainder by this, 0 to 2, and adds 1, so played levels earn 1 to 3 stars:
// levels 1, 2 and 3 earn 3, 2 and 1, then the pattern repeats.
constexpr int STARS_PER_LEVEL = 3;

// A made-up record, so the list shows every number of stars: levels beyond the ninth are not
// played yet.
int StarsEarned(int level) { return level <= 9 ? 1 + level * 2 % STARS_PER_LEVEL : 0; }

// Null when either the node or the component is missing, so a row template may leave out its
// number or some stars.
template <typename T>
T* ComponentAt(const Engine::Node& root, const std::string& path) {
    const Engine::Node* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void Showcase::OnCreated() {
    // Kept before any tap can change the face, since OnTap puts this sprite back after every even
    // tap.
    if (buttonFace) firstSprite_ = buttonFace->SpriteName();
    if (button) tapToken_ = button->onClick.AddListener([this] { OnTap(); });
    if (languageLabel)
        languageLabel->SetText(std::string("Desktop language: ") +
                               Engine::SystemLanguageName(Engine::Application::Language()));
    if (volume) {
        volumeToken_ =
            volume->onValueChanged.AddListener([this](float value) { ShowVolume(value); });
        // The listener runs on later changes, so the starting value is shown by hand.
        ShowVolume(volume->Value());
    }
}

void Showcase::Start() {
    if (pulse)
        Engine::Tweens::Scale(pulse.Get(), 1.12f, 0.8f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    // A full turn ends where it began, so restarting shows no jump, and linear easing keeps the
    // speed even at 90 degrees a second.
    if (spin)
        Engine::Tweens::LocalRotate(spin.Get(), {0, 0, 360}, 4.0f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    FillLevelList();
}

void Showcase::OnDestroyed() {
    // The listeners capture this object, so they must not stay on a button or slider that outlives
    // it.
    if (button) button->onClick.RemoveListener(tapToken_);
    if (volume) volume->onValueChanged.RemoveListener(volumeToken_);
}

void Showcase::OnTap() {
    ++taps_;
    if (buttonLabel) buttonLabel->SetText("Tapped ×" + std::to_string(taps_));
    if (buttonFace && !tappedSprite.empty())
        buttonFace->SetSpriteName(taps_ % 2 == 1 ? tappedSprite : firstSprite_);
}

void Showcase::ShowVolume(float value) {
    if (volumeLabel) volumeLabel->SetText(std::to_string(std::lround(value)));
}

void Showcase::FillLevelList() {
    if (!levelList || levelCount <= 0) return;
    const std::shared_ptr<const Engine::Template> row =
        GetNode()->GetWorld().Templates().Load(levelRow);
    if (!row) throw std::runtime_error("the content has no template \"" + levelRow + "\"");
    float top = 0;
    for (int level = 1; level <= levelCount; ++level) {
        Engine::Node* node = Engine::Instantiate(*row, levelList->GetNode());
        node->SetName("Level" + std::to_string(level));
        Engine::RectTransform* rect = node->GetRectTransform();
        // Rows hang downwards from the top, hence the minus. With three rows 80 high they sit at
        // 0, -80 and -160, and the content ends up 240 high.
        rect->SetAnchoredPosition({0, -top});
        top += rect->SizeDelta().y;
        if (auto* number = ComponentAt<Engine::Text>(*node, "Number"))
            number->SetText("Level " + std::to_string(level));
        for (int star = 1; star <= StarsEarned(level); ++star) {
            if (auto* image = ComponentAt<Engine::UiImage>(*node, "Star" + std::to_string(star)))
                image->SetSpriteName(litStarSprite);
        }
    }
    levelList->SetSizeDelta({levelList->SizeDelta().x, top});
}

void RegisterShowcaseTypes() {
    // Makes a second call harmless: the type is registered once.
    if (Engine::TypeRegistry::Find(typeid(Showcase))) return;
    Engine::TypeRegistry::Register<Showcase>("Showcase")
        .Field("button", &Showcase::button)
        .Field("buttonLabel", &Showcase::buttonLabel)
        .Field("buttonFace", &Showcase::buttonFace)
        .Field("tappedSprite", &Showcase::tappedSprite)
        .Field("pulse", &Showcase::pulse)
        .Field("spin", &Showcase::spin)
        .Field("languageLabel", &Showcase::languageLabel)
        .Field("volume", &Showcase::volume)
        .Field("volumeLabel", &Showcase::volumeLabel)
        .Field("levelList", &Showcase::levelList)
        .Field("levelRow", &Showcase::levelRow)
        .Field("levelCount", &Showcase::levelCount)
        .Field("litStarSprite", &Showcase::litStarSprite);
}

Engine::Node* OpenShowcase(Engine::World& world) {
    const std::shared_ptr<const Engine::Template> showcase =
        world.Templates().Load(Showcase::TEMPLATE_NAME);
    if (!showcase)
        throw std::runtime_error(std::string("the content has no template \"") +
                                 Showcase::TEMPLATE_NAME + "\"");
    return Engine::Instantiate(*showcase);
}

}  // namespace App
