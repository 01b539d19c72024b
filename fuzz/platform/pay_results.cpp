// A pay-result answer and an order list as the service might send them: pay results are pairs of
// [item kind, amount] only, never more entries than the answer's pairs (a large count is a
// multiplication, not a copy), amounts inside the 32-bit range; orders and products read from any
// element without throwing.
#include <cstdint>
#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/pay/IAPProduct.h"
#include "platform/pay/KGamePayOrder.h"

namespace {

using FuzzSupport::Require;
using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;
using KPlugin::KGameCenter::KGamePayOrder;

int PairsIn(const JArray& answer) {
    int pairs = 0;
    for (int i = 0; i < answer.Count(); ++i) {
        const auto order = answer[i]->GetObject();
        const auto payload = order ? (*order)["payload"]->GetArray() : JRef<JArray>();
        if (payload) pairs += payload->Count();
    }
    return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const JRef<JToken> parsed = JToken::OptParse(FuzzSupport::Text(data, size), {});
    const JRef<JArray> answer = parsed ? parsed->GetArray() : JRef<JArray>();
    if (!answer) return 0;
    const JRef<JArray> results = KGamePayOrder::PayResults(*answer);
    Require(results->Count() <= PairsIn(*answer), "no more entries than the answer's pairs");
    for (int i = 0; i < results->Count(); ++i) {
        const JRef<JArray> pair = (*results)[i]->GetArray();
        Require(pair && pair->Count() == 2 && (*pair)[1]->GetInt().has_value(),
                "each result is an item kind and a 32-bit amount");
    }
    for (int i = 0; i < answer->Count(); ++i) {
        if (const auto order = (*answer)[i]->GetObject()) {
            const KGamePayOrder payOrder(*order, false);
            const GameClient::IAPProduct product(payOrder, "test");
            Require(product.ID == payOrder.ID, "the product is the order's");
            Require(JToken::OptParse(payOrder.ToJson()->ToString(), {}) != nullptr,
                    "the host's order text is JSON");
        }
    }
    return 0;
}
