#include "foundation/engine/ui/SUtilityUI.h"

#include <utility>

#include "engine/application/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/tween/Tweens.h"

namespace SUtility {

namespace {

using Engine::Tween;

// Two steps played back to back: the second waits out the first's duration, so it starts from
// exactly where the first ended, in the same frame. That needs the first made first (tweens of a
// frame run in the order they were made), hence the makers rather than the tweens.
template <typename MakeFirst, typename MakeSecond>
void PlayTwoSteps(MakeFirst makeFirst, float firstSeconds, MakeSecond makeSecond,
                  std::function<void()> callback) {
    makeFirst().SetTimeMode(Engine::TimeMode::Unscaled);
    Tween second = makeSecond();
    second.SetTimeMode(Engine::TimeMode::Unscaled).SetDelay(firstSeconds);
    if (callback) second.OnComplete(std::move(callback));
}

}  // namespace

void UI_DialogAnimation_1(Engine::Node& panel, std::function<void()> callback) {
    panel.SetLocalPosition({0, static_cast<float>(Engine::Screen::Height()), 0});
    PlayTwoSteps(
        [&] {
            return Engine::Tweens::LocalMove(&panel, {0, -100, 0}, 0.3f);
        },
        0.3f,
        [&] {
            return Engine::Tweens::LocalMove(&panel, {0, 0, 0}, 0.1f);
        },
        std::move(callback));
}

void UI_DialogAnimation_Scale(Engine::Node& panel, std::function<void()> callback) {
    panel.SetLocalScale({0, 0, 0});
    PlayTwoSteps([&] { return Engine::Tweens::Scale(&panel, 1.2f, 0.2f); }, 0.2f,
                 [&] { return Engine::Tweens::Scale(&panel, 1.0f, 0.1f); }, std::move(callback));
}

bool UI_IsPointerOverUI(Engine::Point position) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    return events && events->RaycastAt(position) != nullptr;
}

}  // namespace SUtility
