/*
 * Runs two form checks, one for a registration and one for binding an identity card, over tables
 * of input. Both return the first refusal as an optional string, and an empty optional means that
 * the form may be sent. A null refusal in a row stands for that empty optional. The checks need no
 * screen, client or service, and the rows share no state, so rows can be added in any place.
 */
#include "screens/account/AccountInputRules.h"

#include <gtest/gtest.h>

namespace {

using namespace UI::AccountInputRules;

TEST(AccountInputRules, ARegistrationIsCheckedInOrderAndGivesTheFirstTip) {
    struct Case {
        bool agreed;
        const char* name;
        const char* password;
        const char* repeated;
        const char* refusal;  // null: sent
    };
    // Six characters pass for a name or password, while five or seventeen are refused; a password
    // of sixteen passes. An empty repeat gets its own tip, ahead of the one for a mismatch.
    // "abc12" is repeated correctly, so only its length can be the reason. The name ending in a
    // line break shows that the whole text is matched, not just a fitting part.
    for (const Case& c : {
             Case{false, "player", "abc123", "abc123", "UI_ZVPASSUI_DOCHECK"},
             Case{true, "", "abc123", "abc123", "UI_ZVPASSUI_DOLOGIN"},
             Case{true, "player", "", "abc123", "UI_ZVPASSUI_DOLOGIN_1"},
             Case{true, "player", "abc123", "", "UI_ZVPASSUI_DOREGISTER"},
             Case{true, "playr", "abc123", "abc123", "UI_ZVPASSUI_DOREGISTER_1"},
             Case{true, "player_name_is_17", "abc123", "abc123", "UI_ZVPASSUI_DOREGISTER_1"},
             Case{true, "player\n", "abc123", "abc123", "UI_ZVPASSUI_DOREGISTER_1"},
             Case{true, "player", "abc12", "abc12", "UI_ZVPASSUI_DOREGISTER_2"},
             Case{true, "player", "abc 123", "abc 123", "UI_ZVPASSUI_DOREGISTER_2"},
             Case{true, "player", "abcdefgh12345678X", "abcdefgh12345678X",
                  "UI_ZVPASSUI_DOREGISTER_2"},
             Case{true, "player", "abc123", "abc124", "UI_ZVPASSUI_DOREGISTER_3"},
             Case{true, "player", "abc123", "abc123", nullptr},
             Case{true, "play_1_underscore", "abcdefgh12345678", "abcdefgh12345678",
                  "UI_ZVPASSUI_DOREGISTER_1"},
             Case{true, "play_1_under_16", "abcdefgh12345678", "abcdefgh12345678", nullptr},
             // "=" to "_" is a range: it holds "@", "[", "^" and the capitals, not "!" or "~".
             Case{true, "player", "a@[^]?<>,.+=_", "a@[^]?<>,.+=_", nullptr},
             Case{true, "player", "abc12!", "abc12!", "UI_ZVPASSUI_DOREGISTER_2"},
             Case{true, "player", "abc12~", "abc12~", "UI_ZVPASSUI_DOREGISTER_2"},
         }) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        const auto refusal = RegistrationRefusal(c.agreed, c.name, c.password, c.repeated);
        // A null pointer cannot be turned into a std::string, so the accepted rows are compared
        // with nullopt separately.
        if (c.refusal) {
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal));
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

TEST(AccountInputRules, ACardBindingWantsAChineseNameAndAWellFormedNumber) {
    struct Case {
        const char* name;
        const char* number;
        const char* refusal;  // null: sent
    };
    // A name has 2 to 20 Chinese characters, counted as characters and not bytes: 20 pass and 21
    // do not. A number has 15 digits, or 18 places with a digit or either case of X at the end.
    // Month 13, the year 1749, a leading zero and a full-width digit are refused. The endings 0021
    // and 002X both pass after the same digits, so the last place is not checked against the
    // others.
    for (const Case& c : {
             Case{"", "11010519491231002X", "请输入姓名"},
             Case{"张", "11010519491231002X", "您输入的姓名不正确"},
             Case{"张三", "11010519491231002X", nullptr},
             Case{"阿·买买提", "110105194912310021", nullptr},
             Case{"一二三四五六七八九十一二三四五六七八九十", "11010519491231002x", nullptr},
             Case{"一二三四五六七八九十一二三四五六七八九十一", "11010519491231002X",
                  "您输入的姓名不正确"},
             Case{"Zhang", "11010519491231002X", "您输入的姓名不正确"},
             Case{"张三\n", "11010519491231002X", "您输入的姓名不正确"},
             Case{"张三", "", "请输入身份证号"},
             Case{"张三", "110105491231002", nullptr},
             Case{"张三", "11010549123100", "您输入的身份证号不正确"},
             Case{"张三", "11010519491331002X", "您输入的身份证号不正确"},
             Case{"张三", "110105491331002", "您输入的身份证号不正确"},
             Case{"张三", "11010517491231002X", "您输入的身份证号不正确"},
             Case{"张三", "01010519491231002X", "您输入的身份证号不正确"},
             Case{"张三", "1101051949123100", "您输入的身份证号不正确"},
             Case{"张三", "11010519491231002", "您输入的身份证号不正确"},
             Case{"张三", "11010519491231002X\n", "您输入的身份证号不正确"},
             Case{"张三", "１10105194912310021", "您输入的身份证号不正确"},
         }) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.number);
        const auto refusal = CardRefusal(c.name, c.number);
        if (c.refusal) {
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal));
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

}  // namespace
