#pragma once
// A template or scene document that cannot be read or instantiated: the message names the
// document and what is wrong in it.
#include <stdexcept>
#include <string>

namespace Engine {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
