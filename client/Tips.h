#pragma once
// Short messages to the player ("no video is ready", "not enough coins"). The screens install the
// tip widget as the presenter; until they do, and in headless runs, a tip goes to the log.
#include <functional>
#include <string>

namespace GameClient {

using TipPresenter = std::function<void(const std::string& text)>;

void ShowTip(const std::string& text);
// Null goes back to the log.
void SetTipPresenter(TipPresenter presenter);

}  // namespace GameClient
