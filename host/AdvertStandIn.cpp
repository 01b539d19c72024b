/*
 * Shows a timed panel in place of an advert and reports once how it ended. Play builds the panel
 * and stores the end time and the callback; Update then counts down. The time running out, the
 * close button and Close() all lead to End, which alone calls the stored callback.
 */
#include "host/AdvertStandIn.h"

#include <cmath>
#include <stdexcept>

#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/resources/UResources.h"

namespace Host {
namespace {

using KPlugin::Localization::LocalizedUtil;

void SetText(Engine::Node* root, std::string_view path, std::string text) {
    Engine::Node* node = root->Find(path);
    if (Engine::Text* label = node ? node->GetComponent<Engine::Text>() : nullptr)
        label->SetText(std::move(text));
}

}  // namespace

Engine::SingleInstance<AdvertStandIn> AdvertStandIn::instance_;

// `onEnd` can run before Play returns: with false when a panel is already up, with true when the
// panel cannot be built. Callers must have their state ready before calling.
void AdvertStandIn::Play(const std::string& kindKey, double seconds,
                         std::function<void(bool)> onEnd) {
    if (instance_.Get()) {
        Engine::Log::Warning("[DesktopHost] an advert is already on screen; this one is skipped");
        onEnd(false);
        return;
    }
    Engine::Node* root = nullptr;
    try {
        const auto source = KPlugin::Update::UResources::Load<Engine::Template>(TEMPLATE);
        if (!source) throw std::runtime_error("there is none");
        root = Engine::Instantiate(*source);
    } catch (const std::exception& failure) {
        // The advert's answer must come whatever becomes of its panel.
        Engine::Log::Error(std::string("[DesktopHost] ") + TEMPLATE + ": " + failure.what() +
                           "; the advert plays unseen");
        onEnd(true);
        return;
    }
    Engine::World::Current().MakePersistent(root);
    AdvertStandIn* standIn = root->AddComponent<AdvertStandIn>();
    standIn->endsAt_ = Engine::Time().UnscaledTime() + seconds;
    standIn->onEnd_ = std::move(onEnd);
    if (Engine::Node* label = root->Find("Panel/Screen/Countdown"))
        standIn->countdown_ = label->GetComponent<Engine::Text>();
    SetText(root, "Panel/Kind", LocalizedUtil::T(kindKey));
    if (Engine::Node* close = root->Find(CLOSE_BUTTON)) {
        if (auto* button = close->GetComponent<Engine::Button>()) {
            // The click handler tests this reference first, so a click that comes after the
            // component is gone does nothing.
            Engine::Ref<AdvertStandIn> self(standIn);
            button->onClick.AddListener([self] {
                if (self) self->End(false);
            });
        }
    }
    standIn->ShowSecondsLeft();
}

void AdvertStandIn::OnCreated() { instance_.Become(this); }

void AdvertStandIn::OnDestroyed() { instance_.Leave(*this); }

void AdvertStandIn::Update() {
    if (Engine::Time().UnscaledTime() >= endsAt_) {
        End(true);
        return;
    }
    ShowSecondsLeft();
}

void AdvertStandIn::ShowSecondsLeft() {
    // Rounds up, so 2.1 seconds left shows as 3 and 0 appears only once the time is over.
    const int left =
        static_cast<int>(std::ceil(std::max(0.0, endsAt_ - Engine::Time().UnscaledTime())));
    // The text changes only when the whole second does, not each frame; the initial -1 equals no
    // countdown value, so the first call writes.
    if (left == shownSeconds_ || !countdown_) return;
    shownSeconds_ = left;
    countdown_->SetText(LocalizedUtil::T("DesktopAdvert_Countdown", {left}));
}

void AdvertStandIn::End(bool toTheEnd) {
    // An empty callback marks an advert that has already ended, so a second End, such as a click
    // after the time ran out, does nothing.
    if (!onEnd_) return;
    std::function<void(bool)> onEnd = std::move(onEnd_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // check above.
    onEnd_ = nullptr;
    // The place is given up before the callback runs, so the callback can start another advert.
    instance_.Leave(*this);
    Engine::Destroy(GetNode());
    onEnd(toTheEnd);
}

}  // namespace Host
