#include "net/update/Patch.h"

#include <algorithm>

#include "foundation/json/JNumber.h"

namespace KPlugin::Update {

Patch::Patch(int version, float size, std::string md5)
    : Version(version), Size(size), MD5(std::move(md5)) {}

Patch::Patch(const JObject& json)
    : Version(json["Version"]->OptInt(0)),
      Size(json["Size"]->OptFloat(0)),
      MD5(json["MD5"]->OptString()) {}

JRef<JObject> Patch::ToJObject() const {
    JRef<JObject> json = JObject::New();
    json->Add("Version", Data::Json::JInt::New(Version));
    json->Add("Size", Data::Json::JFloat::New(Size));
    json->Add("MD5", MD5);
    return json;
}

void PatchMap::Set(std::string_view name, const Patch& patch) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.first == name; });
    if (found != entries_.end()) {
        found->second = patch;
    } else {
        entries_.emplace_back(std::string(name), patch);
    }
}

const Patch* PatchMap::Find(std::string_view name) const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.first == name; });
    return found != entries_.end() ? &found->second : nullptr;
}

JRef<JObject> DicToJObj(const PatchMap& patches) {
    JRef<JObject> json = JObject::New();
    for (const auto& [name, patch] : patches) json->Add(name, patch.ToJObject());
    return json;
}

PatchMap CreateDicFromJObj(const JObject& json) {
    PatchMap patches;
    for (const std::string& name : json.Keys()) {
        const JRef<JObject> member = json[name]->GetObject();
        patches.Set(name, member ? Patch(*member) : Patch());
    }
    return patches;
}

}  // namespace KPlugin::Update
