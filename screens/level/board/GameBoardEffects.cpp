// The level screen's reward effects: coins flying into the piggy-bank counter and the petals of a
// star that goes out.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "net/resources/UResources.h"
#include "screens/home/ModMenu.h"
#include "screens/level/board/GameBoard.h"

namespace UI {

namespace {

// Plays the two reward effects from templates looked up by name, and skips an effect whose
// template is not found. Coins are spawned under the tip layer at a world position and handed to
// the screen's coin flights, while petals are spawned beside the star that went out and destroy
// themselves once their fall is over.
std::shared_ptr<const Engine::Template> LoadEffect(const char* name) {
    auto effect = KPlugin::Update::UResources::Load<Engine::Template>(name);
    if (!effect)
        Engine::Log::Warning(std::string("[GameBoard] no effect \"") + name +
                             "\"; it is not played");
    return effect;
}

}  // namespace

void GameBoard::LoadEffects() {
    for (const char* effect : {CoinPrefab, PetalPrefab}) {
        try {
            KPlugin::Update::UResources::Load<Engine::Template>(effect);
        } catch (const std::exception&) {
            // A broken template is reported where its effect plays, as it was before.
        }
    }
}

void GameBoard::GetCurrencyEff(Engine::Vector3 spawn, GameClient::CurrencyType type) {
    if (type != GameClient::CurrencyType::Coin) return;
    ModTip* tips = ModTip::Ins();
    if (!tips || !BankMoney || !btnBank) return;
    goEff = LoadEffect(CoinPrefab);
    if (!goEff) return;
    Engine::Node* bank = btnBank->GetNode();
    const int coins = Engine::Random::Range(3, 10);
    for (int i = 0; i < coins; ++i) {
        // The parent is the tip layer, not this screen, so the coins are not in the board's own
        // node tree; coinFlights is what ties them to it.
        Engine::Node* coin = Engine::Instantiate(*goEff, tips->GetNode());
        coin->SetWorldPosition(spawn);
        coin->SetLocalScale(Engine::Vector3::One());
        coin->SetActive(true);
        coinFlights.Fly(*this, *coin, *BankMoney->GetNode());
        // The counter swells and shrinks back in two 0.3 s halves after a 0.6 s wait, so the pulse
        // is over 1.2 s after the spawn.
        Engine::Tweens::Scale(bank, 1.1f, 0.3f)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetDelay(0.6f)
            .SetEase(Engine::Ease::InBack);
    }
}

void GameBoard::StarDarkEff(Engine::Node& star) {
    const auto petal = LoadEffect(PetalPrefab);
    if (!petal || !star.Parent()) return;
    const int petals = Engine::Random::Range(3, 6);
    for (int i = 0; i < petals; ++i) {
        // The petal hangs under the star's parent because RefreshStars deactivates the star itself
        // right after this call, which would hide its children too.
        Engine::Node* leaf = Engine::Instantiate(*petal, star.Parent());
        leaf->SetLocalScale(Engine::Vector3::One());
        leaf->SetLocalPosition({static_cast<float>(Engine::Random::Range(-50, 50)),
                                static_cast<float>(Engine::Random::Range(-210, -110)), 0});
        const Engine::Vector3 drift{static_cast<float>(Engine::Random::Range(-15, 16)),
                                    static_cast<float>(Engine::Random::Range(-360, -260)), 0};
        const float spin = static_cast<float>(Engine::Random::Range(-180, 180));
        Engine::Sequence fall = Engine::Sequence::Create();
        // The move is relative, so drift is a distance from the random start, not a target. The
        // spin covers seconds 0 to 2 and the fade seconds 2 to 5, so the petal turns invisible
        // just as the 5 s fall ends.
        fall.Append(Engine::Tweens::LocalMove(leaf, drift, 5).SetRelative())
            .Insert(0, Engine::Tweens::LocalRotate(leaf, {0, 0, spin}, 2));
        if (auto* image = leaf->GetComponentInChildren<Engine::UiImage>(true))
            fall.Insert(2, Engine::Tweens::Fade(image, 0, 3));
        // The petal can be gone before the sequence completes, for example with its parent, hence
        // the checked reference.
        fall.OnComplete([leaf = Engine::Ref<Engine::Node>(leaf)] {
            if (leaf) Engine::Destroy(leaf.Get());
        });
    }
}

}  // namespace UI
