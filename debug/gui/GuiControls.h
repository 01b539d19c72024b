#pragma once
// Controls of the console's layouts that the immediate-mode GUI lacks as such. Call inside a
// window, between ImGuiLayer's BeginFrame and EndFrame.
#include <string>
#include <vector>

namespace Debug {

// A grid of toggle buttons, `columns` to a row, `width` GUI units wide; the chosen one reads
// pressed. Returns the index chosen now, else `selected`.
int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float width);

// A button on the window's last row (where a flexible space would push it), full width.
bool BottomButton(const char* label, float height = 20);

}  // namespace Debug
