/*
 * Runs a small page whose buttons open the terms or privacy page through AccountPages or take the
 * dialog off the stack. OnCreated connects the buttons, which the registered fields make available
 * to the template.
 */
#include "screens/account/FeedBackDialog.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/account/AccountPages.h"
#include "screens/common/DialogStack.h"
#include "screens/common/ScreenWidgets.h"

namespace UI {

void FeedBackDialog::Show() { DialogStack::Overlay(ITEM_NAME); }

void FeedBackDialog::OnCreated() {
    ScreenWidgets::Bind(btnTerm, this, &FeedBackDialog::OnClickTerm);
    ScreenWidgets::Bind(btnPrivacy, this, &FeedBackDialog::OnClickPrivacy);
    ScreenWidgets::Bind(btnClose, this, &FeedBackDialog::OnClickClose);
}

void FeedBackDialog::OnClickPrivacy() { AccountPages::OpenPrivacy(); }

void FeedBackDialog::OnClickTerm() { AccountPages::OpenTerms(); }

void FeedBackDialog::OnClickClose() { DialogStack::Back(); }

// The back key takes the same path as the close button.
bool FeedBackDialog::OnBackKey() {
    OnClickClose();
    return true;
}

// The static initializer runs once, so repeated calls register nothing twice. The strings are the
// names templates use; keep them when renaming a member.
void FeedBackDialog::Register() {
    static const bool registered = [] {
        Engine::TypeRegistry::Register<FeedBackDialog>("FeedBackDialog")
            .Field("btnTerm", &FeedBackDialog::btnTerm)
            .Field("btnPrivacy", &FeedBackDialog::btnPrivacy)
            .Field("btnClose", &FeedBackDialog::btnClose);
        return true;
    }();
    (void)registered;
}

}  // namespace UI
