#pragma once
// The in-level offers' behaviours, for their templates.

namespace UI {

void RegisterOfferTypes();

}  // namespace UI
