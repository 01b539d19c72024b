/*
 * Two mirrored calls switch the decoration between its dimmed and its full look. Both set fixed
 * values rather than toggling, so calling one twice changes nothing more.
 */
#include "screens/home/MainBGManager.h"

namespace UI {
namespace {

void Paint(const Engine::Ref<Engine::UiImage>& image, Engine::Color colour) {
    if (image) image->SetColor(colour);
}

void ShowAll(const std::vector<Engine::Ref<Engine::Node>>& nodes, bool shown) {
    for (const auto& node : nodes)
        if (node) node->SetActive(shown);
}

}  // namespace

void MainBGManager::onMainBoardCover() {
    // DIMMED differs from the resumed colour only in its alpha, 0.58 against 1.
    Paint(flower, DIMMED);
    Paint(word, DIMMED);
    ShowAll(hide, false);
}

void MainBGManager::onMainBoardResume() {
    Paint(flower, Engine::Color{1, 1, 1, 1});
    Paint(word, Engine::Color{1, 1, 1, 1});
    ShowAll(hide, true);
}

}  // namespace UI
