#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "foundation/json/JCollection.h"
#include "foundation/json/JObject.h"

namespace KPlugin::Data::Json {

// Ordered elements with a list interface. Searching (IndexOf, Contains, Remove) uses token
// equality, so value tokens match by value.
class JArray final : public JCollection {
public:
    static JRef<JArray> New() { return JRef<JArray>(new JArray()); }
    // An array of each element's Create.
    template <std::ranges::range R>
    static JRef<JArray> New(const R& elements) {
        JRef<JArray> array = New();
        array->AddRange(elements);
        return array;
    }

    // The element, or JIndexOutOfRangeException outside 0 ... Count-1.
    JRef<JToken> operator[](int index) const override;
    // The name read as a position; a name that is not an integer throws.
    JRef<JToken> operator[](std::string_view name) const override;
    // Storing an absent token stores a JNull.
    void Set(int index, JRef<JToken> value) override;
    void Set(std::string_view name, JRef<JToken> value) override;
    JRef<JToken> Copy() const override;
    JRef<JArray> GetArray() const override;
    void Write(JsonWriter& writer) const override;

    bool IsReadOnly() const { return false; }
    void Add(JRef<JToken> item);
    // std::out_of_range for a position outside 0 ... Count.
    void Insert(int index, JRef<JToken> item);
    bool Remove(const JRef<JToken>& item);
    // std::out_of_range for a position outside 0 ... Count-1.
    void RemoveAt(int index);
    void Clear();
    int IndexOf(const JRef<JToken>& item) const;
    bool Contains(const JRef<JToken>& item) const;
    // std::out_of_range when the elements do not fit from start on.
    void CopyTo(std::span<JRef<JToken>> destination, int start) const;
    // Absent when the array is empty.
    JRef<JToken> First() const;
    JRef<JToken> Last() const;

    template <std::ranges::range R>
    void AddRange(const R& elements) {
        for (const auto& element : elements) {
            Add(JToken::Create(element));
        }
    }

    // Overlays other position by position: nested objects and arrays merge, other elements are
    // replaced by deep copies, and elements beyond other's end stay.
    JRef<JArray> Merge(const JArray& other);

    // Each element through convert; an empty convert gives an empty list.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JRef<JToken>&)>& convert) const {
        std::vector<T> list;
        list.reserve(items_.size());
        if (convert) {
            for (const auto& item : items_) {
                list.push_back(convert(item));
            }
        }
        return list;
    }
    // Each element through convert; an empty convert leaves Count default values.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JRef<JToken>&)>& convert) const {
        std::vector<T> array(items_.size());
        if (convert) {
            for (std::size_t i = 0; i < items_.size(); ++i) {
                array[i] = convert(items_[i]);
            }
        }
        return array;
    }

    // An array of each record's ToJson (records held by value or by pointer).
    template <std::ranges::range R>
    static JRef<JArray> From(const R& records) {
        return From(records, [](const auto& record) -> JRef<JToken> {
            if constexpr (requires { record.ToJson(); }) {
                return record.ToJson();
            } else {
                return record->ToJson();
            }
        });
    }
    // An array of convert's token for each item.
    template <std::ranges::range R, class F>
    static JRef<JArray> From(const R& items, F convert) {
        JRef<JArray> array = New();
        for (const auto& item : items) {
            array->Add(JRef<JToken>(convert(item)));
        }
        return array;
    }

    // The parsed text when it is an array, else absent.
    static JRef<JArray> Parse(std::string_view text);
    // The parsed array, or a new empty array when the text is malformed or not an array.
    static JRef<JArray> OptParse(std::string_view text);
    static JRef<JArray> OptParse(std::string_view text, JRef<JArray> fallback);

    ~JArray() override { DropItems(); }

private:
    friend class JsonTreeBuilder;

    // Room in the token for the elements of a small array, which most of a table's are.
    static constexpr std::uint32_t ROOM_SLOTS = 4;

    JArray() : JCollection(JType::Array, room_, ROOM_SLOTS, false) {}

    int CheckedPosition(int index) const;
    int PositionOf(std::string_view name, const char* operation) const;

    alignas(JRef<JToken>) std::byte room_[ROOM_SLOTS * sizeof(JRef<JToken>)];
};

}  // namespace KPlugin::Data::Json
