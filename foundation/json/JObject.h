#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "foundation/json/IToJson.h"
#include "foundation/json/JCollection.h"
#include "foundation/json/JMemberIndex.h"
#include "foundation/json/JName.h"

namespace KPlugin::Data::Json {

// Members by name, in insertion order; replacing a member keeps its place.
class JObject final : public JCollection, public IToJson {
public:
    static JRef<JObject> New();

    // The member, or a fresh JNone named after the missing name (the object is unchanged).
    JRef<JToken> operator[](std::string_view name) const override;
    // The position's decimal text used as a name.
    JRef<JToken> operator[](int index) const override;
    // Replaces the member in place or appends it, and names the stored token after it.
    void Set(std::string_view name, JRef<JToken> value) override;
    void Set(int index, JRef<JToken> value) override;
    JRef<JToken> Copy() const override;
    JRef<JObject> GetObject() const override;
    void Write(JsonWriter& writer) const override;

    void Add(std::string_view name, JRef<JToken> value) { Set(name, std::move(value)); }
    // Whether there was such a member.
    bool Remove(std::string_view name);
    void Clear();
    // The member names in order, as a list of their own.
    std::vector<std::string> Keys() const;

    // Overlays other onto this object: nested objects merge member by member, nested arrays
    // position by position, and everything else is replaced by a deep copy of other's member.
    JRef<JObject> Merge(const JObject& other);

    JRef<JObject> ToJson() const override;

    // The parsed text when it is an object, else absent.
    static JRef<JObject> Parse(std::string_view text);
    // The parsed object, or a new empty object when the text is malformed or not an object.
    static JRef<JObject> OptParse(std::string_view text);
    static JRef<JObject> OptParse(std::string_view text, JRef<JObject> fallback);

    ~JObject() override;

private:
    friend class JsonTreeBuilder;

    JObject() : JCollection(JType::Object, room_, 1, true) {}
    void Reserve(std::size_t members);
    // Fills an empty object with the members in order, as Set one by one would.
    // Each value holds one count of its token, which the object takes over, leaving it empty.
    void TakeMembers(std::span<JName> names, std::span<JToken*> values);
    // Set with a name that is already made: the member, new or replaced, shares it.
    void Set(JName name, JRef<JToken> value);
    // What a member holds: a token of its own, which takes the member's name.
    static JRef<JToken> Storable(JRef<JToken> value);
    void Replace(int position, JRef<JToken> value);
    void Append(JName name, JRef<JToken> value);
    // The position of the member of that name, or -1.
    int Find(std::string_view name) const;
    // After members were taken away.
    void Reindex();

    // Runs grow, which may move the members out of the room in the token; if it does, the index
    // takes the room they leave.
    template <class Grow>
    void Growing(Grow grow);
    // The index, once the members have left the room; absent while they fit in it.
    JMemberIndex* Index();
    const JMemberIndex* Index() const;

    // The member names, Names()[i] naming items_[i].
    std::span<JName> Names() { return {items_.companions(), items_.size()}; }
    std::span<const JName> Names() const { return {items_.companions(), items_.size()}; }

    // Room in the token for one member and its name, as a save holds a thousand objects of one
    // member each. One member needs no index, and once there are more they have a buffer of their
    // own: the room then keeps the index, which is what keeps such an object in 64 bytes.
    alignas(JRef<JToken>) std::byte room_[sizeof(JRef<JToken>) + sizeof(JName)];
    static_assert(sizeof(JMemberIndex) <= sizeof(room_) &&
                  alignof(JMemberIndex) <= alignof(JRef<JToken>));
};

}  // namespace KPlugin::Data::Json
