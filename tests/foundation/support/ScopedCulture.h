#pragma once
// Makes a culture current for one test and puts the previous one back.
#include "foundation/culture/CultureInfo.h"

#include <string>

namespace TestSupport {

class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view name)
        : previous_(KPlugin::Culture::CurrentCulture().name) {
        KPlugin::Culture::SetCurrentCulture(name);
    }
    ~ScopedCulture() { KPlugin::Culture::SetCurrentCulture(previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    std::string previous_;
};

}  // namespace TestSupport
