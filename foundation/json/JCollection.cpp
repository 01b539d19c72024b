#include "foundation/json/JCollection.h"

#include <type_traits>

#include "foundation/json/JNone.h"
#include "foundation/json/JSharedValues.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

// Shared values are never counted, and telling them apart by address saves reading them.
// Unlike printing, dropping does not fetch the next elements ahead: measured on a large table,
// that made the drop and the next parse, which reuses the freed slots, slower.
void JCollection::DropItems() noexcept {
    items_.ReleaseEach([&](std::size_t i) {
        JToken* const token = items_[i].get();
        if (!JSharedValues::Holds(token)) {
            const JRef<JToken> dropped(token, std::false_type());
        }
    });
}

int JCollection::Count() const { return static_cast<int>(items_.size()); }

JRef<JToken> JCollection::Get(std::string_view path) const {
    JRef<JToken> current = SelfRef(this);
    while (true) {
        const std::size_t dot = path.find('.');
        const std::string_view segment = path.substr(0, dot);
        if (!current->IsObject() && !current->IsArray()) {
            return JNone::New(std::string(segment));
        }
        current = (*current)[segment];
        if (dot == std::string_view::npos) {
            return current;
        }
        path.remove_prefix(dot + 1);
    }
}

JRef<JCollection> JCollection::GetCollection() const { return SelfRef(this); }

std::string JCollection::ToString() const {
    JsonWriter writer;
    Write(writer);
    return std::move(writer).ToString();
}

}  // namespace KPlugin::Data::Json
