/*
 * Draws the address given to Show as a QR picture. The address travels as the first show argument
 * and is encoded each time the dialog is shown; the close button and the back key both step the
 * stack back.
 */
#include "screens/account/QRCodeDialog.h"

#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/qr/QRGenerator.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

void QRCodeDialog::Show(const std::string& address) {
    DialogStack::OverlayGroup({"UI/AlphaBg", ITEM_NAME}, {address});
}

void QRCodeDialog::OnCreated() { ScreenWidgets::Bind(btnClose, this, &QRCodeDialog::OnCloseClick); }

void QRCodeDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::UIBehaviour::OnUIShow(args);
    // The argument must hold a std::string, as Show passes it; any other type makes any_cast
    // throw. An empty address leaves the image untouched.
    const std::string address = args.empty() ? std::string() : std::any_cast<std::string>(args[0]);
    if (imgQRCode && !address.empty())
        imgQRCode->SetPixels(KPlugin::QR::QRGenerator::EncodeString(address));
}

bool QRCodeDialog::OnBackKey() {
    OnCloseClick();
    return true;
}

void QRCodeDialog::OnCloseClick() { DialogStack::Back(); }

void QRCodeDialog::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<QRCodeDialog>("QRCodeDialog")
            .Field("imgQRCode", &QRCodeDialog::imgQRCode)
            .Field("btnClose", &QRCodeDialog::btnClose);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
