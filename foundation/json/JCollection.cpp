#include "foundation/json/JCollection.h"

#include <type_traits>

#include "foundation/json/JNone.h"
#include "foundation/json/JSharedValues.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

namespace {

// Elements a few places ahead of the one being dropped, whose counts are fetched meanwhile.
constexpr std::size_t DROP_AHEAD = 8;

}  // namespace

// The elements lie apart in the pool, and dropping one waits for its count to come from memory:
// fetching the counts of the next ones meanwhile makes dropping a large tree several waits at a
// time rather than one.
// Shared values are never counted, and telling them apart by address saves reading them.
void JCollection::DropItems() noexcept {
    const std::size_t count = items_.size();
    items_.ReleaseEach([&](std::size_t i) {
        if (i + DROP_AHEAD < count) {
            __builtin_prefetch(items_[i + DROP_AHEAD].get(), 1);
        }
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
