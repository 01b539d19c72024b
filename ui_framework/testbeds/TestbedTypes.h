#pragma once

namespace KUI {

// Makes MsgTest, UIStackTest and UIPoolTest available to test scenes' templates.
void RegisterTestbedTypes();

}  // namespace KUI
