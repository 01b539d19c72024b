#pragma once
// One downloadable patch file as the update service and the local index describe it, and the set
// of them by file name. The set keeps the order the service listed them in, which is the order
// they are downloaded in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JObject.h"

namespace KPlugin::Update {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

struct Patch {
    int Version = 0;
    // In the service's unit; only summed and shown.
    float Size = 0;
    // Lower- or upper-case hexadecimal; empty: the file is to be deleted.
    std::string MD5;

    Patch() = default;
    Patch(int version, float size, std::string md5);
    // "Version" (default 0), "Size" (default 0), "MD5" (absent: empty).
    explicit Patch(const JObject& json);

    bool NeedDelete() const { return MD5.empty(); }
    // {"Version", "Size", "MD5"} in that order.
    JRef<JObject> ToJObject() const;
};

class PatchMap {
public:
    using Entry = std::pair<std::string, Patch>;

    // Adds the entry at the end, or replaces the one of that name where it stands.
    void Set(std::string_view name, const Patch& patch);
    const Patch* Find(std::string_view name) const;
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// One member per name, each the patch's ToJObject.
JRef<JObject> DicToJObj(const PatchMap& patches);
// One entry per member; members that are not objects read as default patches.
PatchMap CreateDicFromJObj(const JObject& json);

}  // namespace KPlugin::Update
