#pragma once
// The contact page: how to reach us, with the account service's terms and privacy pages.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class FeedBackDialog final : public KUI::SingleUiBehaviour<FeedBackDialog>,
                             public KUI::IBackKeyHandler {
public:
    static constexpr const char* ITEM_NAME = "UI/FeedBackDialog";

    // Overlays "UI/AlphaBGBlock" and the dialog on the launcher's stack.
    static void Show();

    Engine::Ref<Engine::Button> btnTerm, btnPrivacy, btnClose;

    // Both open in the host's web view.
    void OnClickPrivacy();
    void OnClickTerm();
    void OnClickClose();
    // Nothing on the page changes while it is shown.
    void Refresh() {}
    bool OnBackKey() override;

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
