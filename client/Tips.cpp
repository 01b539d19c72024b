/*
 * Hands each tip to a single process-wide presenter, or writes it to the log while that presenter
 * is empty.
 */
#include "client/Tips.h"

#include "engine/core/Log.h"

namespace GameClient {
namespace {

TipPresenter& Presenter() {
    // Constructed on first use, so a caller running during static initialisation still finds it
    // ready.
    static TipPresenter presenter;
    return presenter;
}

}  // namespace

void ShowTip(const std::string& text) {
    if (Presenter()) {
        Presenter()(text);
    } else {
        Engine::Log::Info("[Tip] " + text);
    }
}

void SetTipPresenter(TipPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace GameClient
