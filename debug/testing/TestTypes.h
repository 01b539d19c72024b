#pragma once

namespace Debug {

// Makes the test behaviours (and the screen-stack ones below them) available to templates.
void RegisterTestTypes();

}  // namespace Debug
