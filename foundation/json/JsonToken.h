#pragma once

namespace KPlugin::Data::Json {

// What JsonReader::Read delivered. The numbers are part of the design and must not be reordered.
enum class JsonToken {
    None = 0,  // before the first token and after the end
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

}  // namespace KPlugin::Data::Json
