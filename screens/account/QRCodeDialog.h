#pragma once
// Shows an address as a QR code, for television boxes, where the player opens pages on a phone.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class QRCodeDialog final : public KUI::UIBehaviour, public KUI::IBackKeyHandler {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    // Overlays "UI/AlphaBg" and the dialog on the launcher's stack.
    static void Show(const std::string& address);

    Engine::Ref<Engine::RawImage> imgQRCode;
    Engine::Ref<Engine::Button> btnClose;

    void OnUIShow(const KUI::UIArgs& args) override;
    bool OnBackKey() override;
    void OnCloseClick();

    static void Register();

protected:
    void OnCreated() override;
};

}  // namespace UI
