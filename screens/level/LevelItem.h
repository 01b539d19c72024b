#pragma once
// One cell of the level list: the level's number, its stars, a lock while the level is out of
// reach, and three marks on the level the player is on. A tap on a reachable level plays it.
//
// Cells are recycled as the list scrolls, so every bind sets every mark: a cell that showed the
// current level must drop its marks when it shows another.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/records/LevelInfoData.h"
#include "ui_framework/scroll/SimpleCellView.h"

namespace UI {

class LevelItem : public SimpleCellView, public Engine::IPointerClickHandler {
public:
    static constexpr Engine::Color CURRENT_COLOR{1, 0, 0, 1};
    static constexpr Engine::Color OTHER_COLOR{1, 1, 1, 1};

    // The module's own record (the list holds Game::LevelInfoData*); null before the first bind.
    Game::LevelInfoData* Info = nullptr;
    int level = 0;
    Engine::Ref<Engine::Text> txtLevel;
    Engine::Ref<Engine::Node> lockImg;
    Engine::Ref<Engine::Node> currentTImg;
    Engine::Ref<Engine::Node> circleImg;
    Engine::Ref<Engine::Node> nowImg;
    Engine::Ref<Engine::Node> starsParent;
    std::vector<Engine::Ref<Engine::Node>> goStars;

    void UpdateCell(SimpleViewHolder& holder, const std::any& item) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

    static void Register();

private:
    void Refresh();
};

}  // namespace UI
