#pragma once
// The account service's web pages as the account screens open them: in the host's web view.
#include <string>

namespace UI::AccountPages {

void Open(const std::string& address);
void OpenTerms();
void OpenPrivacy();

}  // namespace UI::AccountPages
