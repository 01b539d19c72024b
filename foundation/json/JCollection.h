#pragma once

#include <cstdint>

#include "foundation/json/JName.h"
#include "foundation/json/JSlots.h"
#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

// An object or an array: a sequence of tokens that can be walked with a range-for. An object
// yields its member tokens in insertion order.
class JCollection : public JToken {
public:
    // An object pairs each member with its name.
    using Items = JSlots<JRef<JToken>, JName>;
    using const_iterator = Items::const_iterator;

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    int Count() const override;
    JRef<JToken> Get(std::string_view path) const override;
    JRef<JCollection> GetCollection() const override;
    // Compact JSON text.
    std::string ToString() const override;

protected:
    // The first elements go into room for roomSlots of them (with their names, when named) that
    // the collection keeps in itself.
    JCollection(JType type, void* room, std::uint32_t roomSlots, bool named)
        : JToken(type), items_(room, roomSlots, named) {}
    // Drops every element. Each collection calls it from its own destructor, while the room it
    // gave is still part of it.
    void DropItems() noexcept;

    // For a walk that reads the elements in order, at position: the elements lie apart in the
    // pool, and fetching the one a few places ahead makes a walk of a large tree several waits for
    // memory at a time rather than one.
    // A nested container's elements are one more wait away: once its token has come (half the
    // distance ahead), its elements are fetched too.
    void FetchAhead(std::size_t position) const {
        if (position + FETCH_AHEAD < items_.size()) {
            __builtin_prefetch(items_[position + FETCH_AHEAD].get());
        }
        if (position + FETCH_AHEAD / 2 < items_.size()) {
            const JToken& near = *items_[position + FETCH_AHEAD / 2];
            if (near.IsObject() || near.IsArray()) {
                __builtin_prefetch(static_cast<const JCollection&>(near).items_.data());
            }
        }
    }
    static constexpr std::size_t FETCH_AHEAD = 8;

    Items items_;
};

}  // namespace KPlugin::Data::Json
