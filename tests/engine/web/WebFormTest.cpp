/*
 * Checks the text that WebForm produces for a form body: the escaping of single values, and the
 * joining of names and values.
 */
#include "engine/web/WebForm.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Escaping works on UTF-8 bytes, so one Chinese character becomes three escapes. A space turns
// into "+", which is why a real "+" has to become "%2B".
TEST(WebForm, EscapesEverythingThatCouldSplitOrChangeTheForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1%", "1%2B1%25"},
        {"{\"P\":[1]}", "%7B%22P%22%3A%5B1%5D%7D"},
        {"line\r\nbreak", "line%0D%0Abreak"},
        {"金", "%E9%87%91"},
        {"~!'()", "%7E%21%27%28%29"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(FormEscape(text), escaped) << text;
}

TEST(WebForm, JoinsFieldsInTheirOrder) {
    WebForm form;
    form.AddField("user name", "a&b");
    form.AddField("P", "");
    // A repeated name adds a second pair and does not replace the first.
    form.AddField("user name", "again");
    EXPECT_EQ(form.Encode(), "user+name=a%26b&P=&user+name=again");
    EXPECT_EQ(WebForm().Encode(), "");
}

}  // namespace
}  // namespace Engine
