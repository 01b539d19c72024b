#pragma once

namespace UI {

// The two tutorial screens, for templates.
void RegisterGuideTypes();

}  // namespace UI
