/*
 * Checks the client configuration in the source tree, read afresh by each test through ReadObject:
 * the kinds of its packaged fields, then the values that keep the game offline.
 */
#include <gtest/gtest.h>

#include "tests/content/ContentFiles.h"

namespace ContentCheck {
namespace {

using namespace KPlugin::Data::Json;

TEST(ClientConfigSource, HoldsThePackagedFieldsWithTheirKinds) {
    const auto config = ReadObject(ContentPath("config/ClientConfig.json"));
    // Only the kind of each value is fixed here, so a version or a flag can change without
    // touching the test.
    const struct {
        std::string_view key;
        JType kind;
    } packaged[] = {
        {"Version", JType::String},  {"VersionCode", JType::Number}, {"TVMode", JType::Bool},
        {"Log", JType::Bool},        {"ShowFPS", JType::Bool},       {"KGameAppID", JType::String},
        {"SupportIAP", JType::Bool},
    };
    for (const auto& field : packaged) {
        EXPECT_EQ((*config)[field.key]->Type(), field.kind) << field.key;
    }
}

TEST(ClientConfigSource, LeavesEveryServiceAddressEmptySoTheGameStartsOffline) {
    const auto config = ReadObject(ContentPath("config/ClientConfig.json"));
    for (const auto key : {"KGameBaseURL", "ZuvoBaseURL", "ZuvoWebURL"}) {
        const auto address = (*config)[key];
        // AsString below needs a string, so a wrong kind ends the test here, with the key in the
        // message.
        ASSERT_TRUE(address->IsString()) << key;
        EXPECT_EQ(address->AsString(), "") << key;
    }
    EXPECT_FALSE((*config)["UseZuvo"]->AsBool());
}

}  // namespace
}  // namespace ContentCheck
