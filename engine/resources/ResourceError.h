#pragma once
// A resource that exists but cannot be read or is malformed. A resource that is missing is not an
// error: its load answers with nothing.
#include <stdexcept>

namespace Engine {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
