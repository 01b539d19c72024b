#pragma once

#include <vector>

#include "foundation/json/JToken.h"
#include "foundation/json/JTokenPool.h"

namespace KPlugin::Data::Json {

// An object or an array: a sequence of tokens that can be walked with a range-for. An object
// yields its member tokens in insertion order.
class JCollection : public JToken {
public:
    using Items = std::vector<JRef<JToken>, JTokenPoolAllocator<JRef<JToken>>>;
    using const_iterator = Items::const_iterator;

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    ~JCollection() override;

    int Count() const override;
    JRef<JToken> Get(std::string_view path) const override;
    JRef<JCollection> GetCollection() const override;
    // Compact JSON text.
    std::string ToString() const override;

protected:
    using JToken::JToken;

    Items items_;
};

}  // namespace KPlugin::Data::Json
