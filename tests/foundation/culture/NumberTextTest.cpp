#include "foundation/culture/NumberFormat.h"
#include "foundation/culture/NumberParse.h"
#include "tests/foundation/support/ScopedCulture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace KPlugin::Culture {
namespace {

const CultureInfo& German() { return *FindCulture("de-DE"); }

const CultureInfo& Russian() { return *FindCulture("ru-RU"); }

TEST(CultureTable, HoldsEveryLanguageCultureAndRejectsOthers) {
    for (const char* name : {"zh-CN", "zh-TW", "en-US", "fr-FR", "vi-VN", "ja-JP", "ko-KR", "de-DE",
                             "ru-RU", "pt-PT", "es-ES", "it-IT", "nl-NL", "th-TH"}) {
        const CultureInfo* culture = FindCulture(name);
        ASSERT_NE(culture, nullptr) << name;
        EXPECT_NE(culture->decimalSeparator, culture->groupSeparator) << name;
    }
    EXPECT_EQ(FindCulture("pl-PL"), nullptr);
    EXPECT_THROW(SetCurrentCulture("xx-XX"), std::invalid_argument);
    EXPECT_EQ(InvariantCulture().decimalSeparator, ".");
}

TEST(CultureTable, CurrentCultureDrivesTheDefaultConversions) {
    {
        TestSupport::ScopedCulture german("de-DE");
        EXPECT_EQ(FormatFloat(0.5f), "0,5");
        EXPECT_EQ(ParseDouble("0,5"), 0.5);
    }
    EXPECT_EQ(CurrentCulture().name, "en-US");
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(ParseDouble("0,5"), std::nullopt)
        << "a value stored under de-DE must not read back as 5";
}

TEST(FormatGeneral, RoundsToTheDigitLimitAndSwitchesToScientific) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    for (const Case& c :
         {Case{1.0, 7, "1"}, Case{0.5, 7, "0.5"}, Case{-2.25, 7, "-2.25"},
          Case{123456789, 7, "1.234568E+08"}, Case{1234567, 7, "1234567"},
          Case{12345678, 7, "1.234568E+07"}, Case{0.0001, 7, "0.0001"}, Case{0.00001, 7, "1E-05"},
          Case{1e300, 15, "1E+300"}, Case{0.1, 15, "0.1"}, Case{1.0 / 3, 15, "0.333333333333333"},
          Case{9.9999999, 7, "10"}, Case{-0.0, 15, "0"}, Case{100, 15, "100"},
          Case{123.456, 15, "123.456"}}) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits, InvariantCulture()), c.text) << c.value;
    }
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity(), InvariantCulture()),
              "Infinity");
    EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity(), InvariantCulture()),
              "-Infinity");
    EXPECT_EQ(FormatDouble(std::nan(""), InvariantCulture()), "NaN");
    EXPECT_EQ(FormatDouble(-1.5e-7, German()), "-1,5E-07");
    EXPECT_EQ(FormatFloat(0.1f, InvariantCulture()), "0.1")
        << "float digits stop before the binary noise";
    EXPECT_EQ(FormatInteger(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(ParseNumbers, ReadsTheFormsTheGameWritesAndUsersType) {
    struct Case {
        const char* text;
        const CultureInfo* culture;
        std::optional<double> value;
    };
    const CultureInfo* en = &InvariantCulture();
    for (const Case& c :
         {Case{" -1.5e3 ", en, -1500.0}, Case{"+.5", en, 0.5}, Case{"5.", en, 5.0},
          Case{"1,234,567.5", en, 1234567.5}, Case{"1.234,5", &German(), 1234.5},
          Case{"1\u00A0234,5", &Russian(), 1234.5}, Case{"1E-05", en, 1e-05},
          Case{"1e-400", en, 0.0}, Case{"infinity", en, std::numeric_limits<double>::infinity()},
          Case{"0,5", en, std::nullopt}, Case{"12,34", en, std::nullopt},
          Case{"1234,567", en, std::nullopt}, Case{"1.5", &German(), std::nullopt},
          Case{"1e", en, std::nullopt}, Case{".", en, std::nullopt}, Case{"", en, std::nullopt},
          Case{"1.5x", en, std::nullopt}, Case{"1e400", en, std::nullopt}}) {
        EXPECT_EQ(ParseDouble(c.text, *c.culture), c.value) << c.text;
    }
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN", *en)));
    EXPECT_EQ(ParseFloat("3.5e38", *en), std::nullopt) << "beyond the float range";
    EXPECT_EQ(ParseFloat("0.1", *en), 0.1f);
}

TEST(ParseNumbers, IntegersTakeOnlySignAndDigitsWithinTheirWidth) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseLong("2147483648"), 2147483648LL);
    for (const char* text : {"", "-", "1.0", "1,000", "True", "1 2", "0x10"}) {
        EXPECT_EQ(ParseLong(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace KPlugin::Culture
