/*
 * Builds each failure text in full inside the constructor, so an exception owns its message and
 * keeps no reference to the token or name it describes.
 */
#include "foundation/json/JsonException.h"

#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

// An operation "AsInt" on a None token named "hp" reads: Try to do AsInt() on None token!
// (name="hp"). Unnamed tokens, such as array elements, end in (name="").
JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException("Try to do " + std::string(operation) + "() on " +
                    std::string(JTypeName(token.Type())) + " token! (name=\"" +
                    std::string(token.Name()) + "\")") {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message)
    : JsonException(message) {}

// Formats the numbers as given without checking them; the range test belongs to the caller.
JIndexOutOfRangeException::JIndexOutOfRangeException(int index, int count, std::string_view name)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" +
                    std::to_string(count) + ",name=\"" + std::string(name) + "\")") {}

}  // namespace KPlugin::Data::Json
