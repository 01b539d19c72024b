#pragma once
// The home background's decoration in the first scene: while the home screen is covered by
// another full screen its flower and title are dimmed and the extra pieces hidden, so the
// covering screen reads clearly over the shared wallpaper.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "foundation/engine/Singleton.h"

namespace UI {

class MainBGManager final : public Singleton<MainBGManager> {
public:
    static constexpr Engine::Color DIMMED{1, 1, 1, 0.58f};

    Engine::Ref<Engine::UiImage> flower;
    Engine::Ref<Engine::UiImage> word;
    std::vector<Engine::Ref<Engine::Node>> hide;

    void onMainBoardCover();
    void onMainBoardResume();
};

}  // namespace UI
