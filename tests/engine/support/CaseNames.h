#pragma once
// Test names for parameterised cases that carry a `name` sentence: "a tap clicks" becomes
// "a_tap_clicks", which GoogleTest accepts.
#include <cctype>
#include <string>

namespace EngineTest {

struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

}  // namespace EngineTest
