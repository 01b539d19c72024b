#include "engine/templates/Template.h"

#include <algorithm>

namespace Engine {

int Template::RootCount() const {
    return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(),
                                          [](const TemplateNode& n) { return n.parent < 0; }));
}

}  // namespace Engine
