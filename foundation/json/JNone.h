#pragma once

#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

// What a lookup of a missing member or path gives: it keeps the name that was asked for, fails
// every strict accessor and gives the default to every Opt accessor. A fresh one each time; it
// never becomes part of a container.
class JNone final : public JToken {
public:
    static JRef<JNone> New(std::string_view name = {});

    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

private:
    explicit JNone(std::string_view name) : JToken(JType::None, name) {}
};

// An explicit JSON null, and what an absent token becomes when stored in a container.
class JNull final : public JToken {
public:
    static JRef<JNull> New();

    JRef<JToken> Copy() const override;
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

private:
    JNull() : JToken(JType::Null) {}
};

}  // namespace KPlugin::Data::Json
