#pragma once
// The fields of an ordinary web form, sent as application/x-www-form-urlencoded.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class WebForm {
public:
    // Fields keep their order; a name may repeat.
    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

    // name=value pairs joined by "&", each side escaped by FormEscape.
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Letters, digits and "*-._" stay, a space becomes "+", every other byte becomes %XX, so "&",
// "=", "+" and "%" inside a value cannot split or change the form.
std::string FormEscape(std::string_view text);

}  // namespace Engine
