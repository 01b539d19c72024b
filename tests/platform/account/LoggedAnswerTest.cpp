/*
 * Runs a table of JSON answers through GameClient::WithoutSecrets and compares the returned text,
 * then checks that the parsed answer itself was left unchanged.
 */
#include "platform/account/LoggedAnswer.h"

#include <gtest/gtest.h>

#include "foundation/json/JObject.h"

namespace {

using KPlugin::Data::Json::JObject;

TEST(LoggedAnswer, PasswordsAndTokensGoAtEveryDepthAndTheRestStays) {
    struct Case {
        const char* answer;
        const char* logged;
    };
    for (const Case& c : {
             // Keys decide, not values: in the last row "token" is a value and stays. In the
             // third, the object that held only a password remains as {}.
             Case{R"({"code":0,"password":"p","token":"t"})", R"({"code":0})"},
             Case{R"({"data":{"username":"u","password":"p","token":"t"}})",
                  R"({"data":{"username":"u"}})"},
             Case{R"({"list":[{"token":"t","id":1},[{"password":"p"}]]})",
                  R"({"list":[{"id":1},[{}]]})"},
             Case{R"({"msg":"token"})", R"({"msg":"token"})"},
         }) {
        SCOPED_TRACE(c.answer);
        const auto answer = JObject::Parse(c.answer);
        EXPECT_EQ(GameClient::WithoutSecrets(*answer), c.logged);
        EXPECT_EQ(answer->ToString(), JObject::Parse(c.answer)->ToString()) << "left as it was";
    }
}

}  // namespace
