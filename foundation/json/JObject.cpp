/*
 * Keeps members in insertion order in items_, each name beside its token, and finds them by name.
 * While the items lie in the object's own room_, names are scanned; once they move out, the same
 * room_ holds a JMemberIndex. Growth therefore runs through Growing, which creates that index, and
 * the caller then brings it up to date. Tokens pass through Storable before they are given their
 * name, since a permanent token cannot take one.
 */
#include "foundation/json/JObject.h"

#include <new>

#include "foundation/json/JArray.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

JRef<JObject> JObject::New() { return JRef<JObject>(new JObject()); }

// The index was built by placement new inside room_, so it has to be destroyed by hand.
JObject::~JObject() {
    DropItems();
    if (JMemberIndex* index = Index()) {
        index->~JMemberIndex();
    }
}

JMemberIndex* JObject::Index() {
    // While the items are in room_ its bytes are theirs, and reading them as an index would be
    // wrong.
    return items_.InHolder() ? nullptr : std::launder(reinterpret_cast<JMemberIndex*>(room_));
}

const JMemberIndex* JObject::Index() const { return const_cast<JObject*>(this)->Index(); }

template <class Grow>
void JObject::Growing(Grow grow) {
    // Must be read before grow runs, as only the step out of the room may construct an index;
    // doing it again would overwrite a live one and leak its table.
    const bool inRoom = items_.InHolder();
    grow();
    if (inRoom && !items_.InHolder()) {
        new (room_) JMemberIndex();
    }
}

int JObject::Find(std::string_view name) const {
    const JMemberIndex* index = Index();
    return index ? index->Find(Names(), name) : JMemberIndex::Scan(Names(), name);
}

// An absent token is stored as a JNull, and a permanent one, which never takes a name, as a copy.
JRef<JToken> JObject::Storable(JRef<JToken> value) {
    if (!value) {
        return JNull::New();
    }
    return value->IsPermanent() ? value->Copy() : std::move(value);
}

JRef<JToken> JObject::operator[](std::string_view name) const {
    // A missing name gives a JNone that carries it; reading never adds a member.
    const int position = Find(name);
    if (position < 0) {
        return JNone::New(std::string(name));
    }
    return items_[position];
}

// The number is used as a name, not a position: 5 looks up the member "5".
JRef<JToken> JObject::operator[](int index) const { return (*this)[std::to_string(index)]; }

void JObject::Set(std::string_view name, JRef<JToken> value) {
    const int position = Find(name);
    if (position >= 0) {
        Replace(position, std::move(value));
    } else {
        Append(JName(name), std::move(value));
    }
}

void JObject::Set(JName name, JRef<JToken> value) {
    const int position = Find(name.Text());
    if (position >= 0) {
        Replace(position, std::move(value));
    } else {
        Append(std::move(name), std::move(value));
    }
}

// The member keeps its place and its name, so the index stays valid.
void JObject::Replace(int position, JRef<JToken> value) {
    value = Storable(std::move(value));
    value->name_ = Names()[position];
    items_[position] = std::move(value);
}

void JObject::Append(JName name, JRef<JToken> value) {
    value = Storable(std::move(value));
    // The name is copied to the token before the next line moves it away; a long one is then
    // shared by both. The caller has already found that the name is not taken.
    value->name_ = name;
    Growing([&] { items_.push_back(std::move(value), std::move(name)); });
    // Asked for only now, because the append may just have created the index.
    if (JMemberIndex* index = Index()) {
        index->Appended(Names());
    }
}

void JObject::Set(int index, JRef<JToken> value) { Set(std::to_string(index), std::move(value)); }

void JObject::Reserve(std::size_t members) {
    Growing([&] { items_.reserve(members); });
    if (JMemberIndex* index = Index()) {
        index->Reserve(Names(), members);
    }
}

// The members of a document's objects nearly always have distinct names: then they are taken in
// one go, without looking each name up as it comes.
void JObject::TakeMembers(std::span<JName> names, std::span<JToken*> values) {
    // Reserving first settles whether the items leave the room, and so whether there is an index
    // to fill. The object must be empty, since the index counts positions from the start of names.
    Growing([&] { items_.reserve(values.size()); });
    JMemberIndex* const index = Index();
    if (index && !index->IndexDistinct(names)) {
        // IndexDistinct left no table, so one is set up again for the members added singly. With
        // Set, a repeated name keeps its first position and takes its last value.
        Reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            Set(std::move(names[i]), detail::Adopt(values[i]));
        }
        return;
    }
    items_.AssignMade(
        values.size(), [&](std::size_t i) { return detail::Adopt(values[i]); },
        [&](std::size_t i) { return std::move(names[i]); });
    // The names were moved into items_, so they are read from there; their order is unchanged,
    // which keeps the indexed positions right.
    const std::span<const JName> stored = Names();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i] || items_[i]->IsPermanent()) {
            items_[i] = Storable(std::move(items_[i]));
        }
        items_[i]->name_ = stored[i];
    }
}

void JObject::Reindex() {
    if (JMemberIndex* index = Index()) {
        index->Rebuild(Names());
    }
}

JRef<JToken> JObject::Copy() const {
    JRef<JObject> copy = New();
    copy->Reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Copies nested containers too, and makes each name anew from its text, so no long name's
        // block is shared with the source.
        copy->Set(Names()[i].Text(), items_[i]->Copy());
    }
    return copy;
}

JRef<JObject> JObject::GetObject() const { return SelfRef(this); }

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        FetchAhead(i);
        // The name this object holds the member under: a token shared with another object may
        // carry that object's name instead.
        writer.WritePropertyName(Names()[i].Text());
        items_[i]->Write(writer);
    }
    writer.WriteObjectEnd();
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const JName& name : Names()) {
        keys.emplace_back(name.Text());
    }
    return keys;
}

bool JObject::Remove(std::string_view name) {
    const int position = Find(name);
    if (position < 0) {
        return false;
    }
    items_.erase(items_.begin() + position);
    // Erasing moves the later members down by one, so their positions in the table are out of
    // date.
    Reindex();
    return true;
}

void JObject::Clear() {
    items_.clear();
    Reindex();
}

// Objects merge member by member and arrays through JArray::Merge; anything else is replaced by a
// copy. Merging {"a":{"y":2},"b":[3]} into {"a":{"x":1},"b":1} gives {"a":{"x":1,"y":2},"b":[3]}.
// An incoming null replaces a value as well.
JRef<JObject> JObject::Merge(const JObject& other) {
    if (&other == this) {
        return SelfRef(this);
    }
    for (std::size_t i = 0; i < other.items_.size(); ++i) {
        const std::string_view name = other.Names()[i].Text();
        const JRef<JToken>& incoming = other.items_[i];
        const int position = Find(name);
        if (position >= 0) {
            JToken& mine = *items_[position];
            if (mine.IsObject() && incoming->IsObject()) {
                // Changes the nested object in place, so other holders of that token see the
                // merged members.
                static_cast<JObject&>(mine).Merge(static_cast<const JObject&>(*incoming));
                continue;
            }
            if (mine.IsArray() && incoming->IsArray()) {
                static_cast<JArray&>(mine).Merge(static_cast<const JArray&>(*incoming));
                continue;
            }
        }
        Set(name, incoming->Copy());
    }
    return SelfRef(this);
}

JRef<JObject> JObject::ToJson() const { return SelfRef(this); }

JRef<JObject> JObject::Parse(std::string_view text) {
    const JRef<JToken> token = JToken::Parse(text);
    return token ? token->GetObject() : nullptr;
}

JRef<JObject> JObject::OptParse(std::string_view text) { return OptParse(text, New()); }

// The fallback is returned as it is, not copied, so a null fallback comes back as null.
JRef<JObject> JObject::OptParse(std::string_view text, JRef<JObject> fallback) {
    const JRef<JToken> token = JToken::OptParse(text, nullptr);
    JRef<JObject> object = token ? token->GetObject() : nullptr;
    return object ? object : fallback;
}

}  // namespace KPlugin::Data::Json
