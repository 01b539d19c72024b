#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KPlugin::Data::Json {

class JToken;

// Malformed text, misplaced writes, and the base of every failure the document model raises.
class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message);
};

// An operation the token's kind does not support, or a value Create cannot convert.
class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message);
    // "Try to do {operation}() on {kind} token! (name="{name}")"
    JInvalidTypeException(const JToken& token, std::string_view operation);
};

// An array position outside 0 ... Count-1.
class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message);
    // "Index {index} out of array range! (count={count},name="{name}")"
    JIndexOutOfRangeException(int index, int count, std::string_view name);
};

}  // namespace KPlugin::Data::Json
