#include "foundation/json/JArray.h"

#include <limits>
#include <stdexcept>

#include "foundation/json/JNone.h"
#include "foundation/json/JsonNumbers.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

namespace {

JRef<JToken> OrNull(JRef<JToken> token) {
    return token ? std::move(token) : JRef<JToken>(JNull::New());
}

}  // namespace

JRef<JToken> JArray::operator[](int index) const { return items_[CheckedPosition(index)]; }

JRef<JToken> JArray::operator[](std::string_view name) const {
    return (*this)[PositionOf(name, "Get[string]")];
}

void JArray::Set(int index, JRef<JToken> value) {
    items_[CheckedPosition(index)] = OrNull(std::move(value));
}

void JArray::Set(std::string_view name, JRef<JToken> value) {
    Set(PositionOf(name, "Set[string]"), std::move(value));
}

JRef<JToken> JArray::Copy() const {
    JRef<JArray> copy = New();
    copy->items_.reserve(items_.size());
    for (const auto& item : items_) {
        copy->items_.push_back(item->Copy());
    }
    return copy;
}

JRef<JArray> JArray::GetArray() const { return SelfRef(this); }

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(i);
        items_[i]->Write(writer);
    }
    writer.WriteArrayEnd();
}

void JArray::Add(JRef<JToken> item) { items_.push_back(OrNull(std::move(item))); }

void JArray::Insert(int index, JRef<JToken> item) {
    if (index < 0 || index > Count()) {
        throw std::out_of_range("JArray::Insert at " + std::to_string(index));
    }
    items_.insert(items_.begin() + index, OrNull(std::move(item)));
}

bool JArray::Remove(const JRef<JToken>& item) {
    const int position = IndexOf(item);
    if (position < 0) {
        return false;
    }
    items_.erase(items_.begin() + position);
    return true;
}

void JArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("JArray::RemoveAt at " + std::to_string(index));
    }
    items_.erase(items_.begin() + index);
}

void JArray::Clear() { items_.clear(); }

int JArray::IndexOf(const JRef<JToken>& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (JToken::Equals(item, items_[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool JArray::Contains(const JRef<JToken>& item) const { return IndexOf(item) >= 0; }

void JArray::CopyTo(std::span<JRef<JToken>> destination, int start) const {
    if (start < 0 || static_cast<std::size_t>(start) + items_.size() > destination.size()) {
        throw std::out_of_range("JArray::CopyTo from " + std::to_string(start));
    }
    std::copy(items_.begin(), items_.end(), destination.begin() + start);
}

JRef<JToken> JArray::First() const { return items_.empty() ? nullptr : items_.front(); }

JRef<JToken> JArray::Last() const { return items_.empty() ? nullptr : items_.back(); }

JRef<JArray> JArray::Merge(const JArray& other) {
    if (&other == this) {
        return SelfRef(this);
    }
    for (std::size_t i = 0; i < other.items_.size(); ++i) {
        const JRef<JToken>& incoming = other.items_[i];
        if (i >= items_.size()) {
            items_.push_back(incoming->Copy());
        } else if (items_[i]->IsObject() && incoming->IsObject()) {
            static_cast<JObject&>(*items_[i]).Merge(static_cast<const JObject&>(*incoming));
        } else if (items_[i]->IsArray() && incoming->IsArray()) {
            static_cast<JArray&>(*items_[i]).Merge(static_cast<const JArray&>(*incoming));
        } else {
            items_[i] = incoming->Copy();
        }
    }
    return SelfRef(this);
}

JRef<JArray> JArray::Parse(std::string_view text) {
    const JRef<JToken> token = JToken::Parse(text);
    return token ? token->GetArray() : nullptr;
}

JRef<JArray> JArray::OptParse(std::string_view text) { return OptParse(text, New()); }

JRef<JArray> JArray::OptParse(std::string_view text, JRef<JArray> fallback) {
    const JRef<JToken> token = JToken::OptParse(text, nullptr);
    JRef<JArray> array = token ? token->GetArray() : nullptr;
    return array ? array : fallback;
}

int JArray::CheckedPosition(int index) const {
    if (index < 0 || index >= Count()) {
        throw JIndexOutOfRangeException(index, Count(), Name());
    }
    return index;
}

int JArray::PositionOf(std::string_view name, const char* operation) const {
    const auto position = JsonNumbers::ParseIntegerText(
        name, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!position) {
        throw JInvalidTypeException(*this, operation);
    }
    return static_cast<int>(*position);
}

}  // namespace KPlugin::Data::Json
