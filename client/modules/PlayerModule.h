#pragma once
// The player's VIP flag (enciphered setting "IsVip", set by the purchase module) and buying props
// with coins. Not saved in the save document.
#include <string>

#include "client/BaseModule.h"
#include "client/modules/ItemTypes.h"

namespace GameClient {

class PlayerModule final : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override {
        cb();
    }
    JRef<JObject> ToJsonValue() const override { return JObject::New(); }

    bool IsVip() const;
    void SetIsVip(bool value);

    // `num` props of `type` for their unit price each (undo 50, shuffle 80, auto-finish 120,
    // extra bottle 150). False, with nothing changed, when the coins do not reach or the type is
    // not a prop.
    bool BuyProp(PropItemType type, int num);
};

}  // namespace GameClient
