#pragma once
// A module for tests: it keeps a counter in the save document under its key and notes how many
// rows of the "Level" table it was handed (-1 for no table).
#include <functional>
#include <string>

#include "client/BaseModule.h"

namespace TestSupport {

using GameClient::JObject;
using GameClient::JRef;
using GameClient::JsonLiteDB;

class CounterModule final : public GameClient::BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override {
        count = (*(*json)[key]->OptObject())["count"]->OptInt(0);
        levels = db["Level"] ? db["Level"]->RowsCount() : -1;
        cb();
    }
    std::string ToJsonKey() const override { return key; }
    JRef<JObject> ToJsonValue() const override {
        if (!saves) return {};
        JRef<JObject> value = JObject::New();
        value->Set("count", count);
        return value;
    }

    std::string key = "ModCounter";
    bool saves = true;
    int count = -1;
    int levels = 0;
};

}  // namespace TestSupport
