// The clock bar and its three stars.
#include "client/modules/LevelModule.h"
#include "engine/core/World.h"
#include "game/manager/Modules.h"
#include "screens/level/board/GameBoard.h"

namespace UI {

using GameClient::LevelModule;

// Keeps the clock bar and its stars in step with the level. Star markers are placed at fixed
// fractions of the bar's width, the remaining time fills the bar each frame, and the level's star
// count decides which stars are lit. The same frame update drives the idle hint.
void GameBoard::PlaceStarMarkers() {
    if (!sliTime || goStars.empty() || !goStars[0] || !goStars[0]->Parent()) return;
    const Engine::RectTransform* bar = sliTime->GetNode()->GetRectTransform();
    if (!bar) return;
    const Engine::Rect rect = bar->GetRect();
    const float height = goStars[0]->Parent()->LocalPosition().y;
    static constexpr float ALONG[] = {0.2f, 0.5f, 0.8f};
    for (std::size_t i = 0; i < goStars.size() && i < std::size(ALONG); ++i) {
        if (!goStars[i] || !goStars[i]->Parent()) continue;
        Engine::Node* marker = goStars[i]->Parent();
        // With a bar from -200 to 200, the markers land at -120, 0 and 120.
        marker->SetLocalPosition(
            {rect.x + rect.width * ALONG[i], height, marker->LocalPosition().z});
    }
}

void GameBoard::RefreshStars() {
    const LevelModule* level = Game::Modules::Level();
    if (!level) return;
    if (sliTime) sliTime->SetValueWithoutNotify(level->LeftOverTime / LevelModule::LEVEL_TIME);
    const int stars = level->GetStars();
    for (std::size_t i = 0; i < goStars.size(); ++i) {
        Engine::Node* star = goStars[i].Get();
        if (!star) continue;
        const bool shown = static_cast<int>(i) < stars;
        // The active flag still holds the last frame's state here, so it must be read before
        // SetActive; that way the petals fall once per star lost.
        if (star->ActiveSelf() && !shown) StarDarkEff(*star);
        star->SetActive(shown);
    }
}

void GameBoard::Update() {
    RefreshStars();
    const float deltaTime = GetNode()->GetWorld().Time().DeltaTime();
    AdvanceIdleHint(deltaTime);
}

}  // namespace UI
