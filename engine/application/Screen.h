#pragma once
// The size of the game's window in pixels and the part of it that is safe to draw controls in.
// The window backend sets both as the window changes; headless runs and tests set them directly.
// The safe area is kept as insets from the edges, so it follows a resize.

namespace Engine {

struct ScreenRect {
    int x = 0;  // from the left edge
    int y = 0;  // from the bottom edge, as screen layout code measures
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

struct SafeAreaInsets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const SafeAreaInsets&) const = default;
};

class Screen {
public:
    // A portrait 9:16 screen until a window says otherwise.
    static constexpr int DEFAULT_WIDTH = 720;
    static constexpr int DEFAULT_HEIGHT = 1280;

    static int Width();
    static int Height();
    // Throws std::invalid_argument unless both are above 0.
    static void SetSize(int width, int height);

    static SafeAreaInsets Insets();
    // Throws std::invalid_argument for a negative inset.
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    // Insets wider than the screen leave an empty area, never a negative one.
    static ScreenRect SafeArea();

    // Back to the default size with no insets.
    static void Reset();
};

}  // namespace Engine
