#pragma once

#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

class JsonReader;

// Turns the reader's tokens into a tree, from the token the reader is on to the end of the value
// it starts. The elements of open containers wait on one shared stack and each container is
// filled once, at its end, so that no container grows element by element.
class JsonTreeBuilder {
public:
    static JRef<JToken> Build(JsonReader& reader);
};

}  // namespace KPlugin::Data::Json
