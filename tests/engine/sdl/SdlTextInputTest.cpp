// Typed text from SDL reaches the engine as one event per piece of text, in UTF-8.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/SdlInput.h"

namespace Engine {
namespace {

TEST(SdlTextInput, TypedTextBecomesATextInputEvent) {
    SdlInput input({540, 960}, {540, 960});
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "好a");
    const auto event = input.Translate(typed);
    ASSERT_TRUE(event);
    ASSERT_TRUE(std::holds_alternative<TextInput>(*event));
    EXPECT_EQ(std::get<TextInput>(*event).utf8, "好a");
}

}  // namespace
}  // namespace Engine
