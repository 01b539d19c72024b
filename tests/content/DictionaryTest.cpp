/*
 * Checks the packaged dictionaries of all languages against each other. The suite loads them once
 * into a shared map, and its tests only read from that. The first language folder serves as the
 * reference for keys and arguments, while a small parser of format texts, tested on its own first,
 * supplies the argument positions.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "tests/content/ContentFiles.h"

namespace ContentCheck {
namespace {

using Placeholders = std::set<int>;

// The argument positions a format text uses ("{0}", "{1:F2}", "{0,5}"), or nothing when a brace is
// not part of a placeholder or of an escaped "{{" / "}}": formatting such a text fails at run time.
std::optional<Placeholders> PlaceholdersOf(std::string_view text) {
    Placeholders positions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            // A doubled brace is literal text; its second half is skipped so that it is not taken
            // for a brace of its own.
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (text[i] != '{') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // In "{0:F2}" the digits end at the colon and close is the last character; in "{0}" both
        // are the same position.
        const std::size_t close = text.find('}', i);
        std::size_t digits = i + 1;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
            ++digits;
        }
        // The order of these checks matters: once a closing brace is known to exist, the digits
        // end at or before it, so text[digits] is within the text. "{name}" fails for want of
        // digits, "{0x}" for the character after them.
        if (close == std::string_view::npos || digits == i + 1 ||
            (digits != close && text[digits] != ':' && text[digits] != ',')) {
            return std::nullopt;
        }
        // A set keeps a position once however often the text uses it, and drops the order of use.
        positions.insert(std::stoi(std::string(text.substr(i + 1, digits - i - 1))));
        // The loop goes on behind the closing brace, so the format part is not scanned.
        i = close;
    }
    return positions;
}

TEST(PlaceholdersOf, ReadsArgumentPositionsAndRejectsStrayBraces) {
    // An empty set means a valid text without arguments and differs from nullopt, which means a
    // text that cannot be formatted.
    const struct {
        std::string_view text;
        std::optional<Placeholders> expected;
    } cases[] = {
        {"Day {0}", Placeholders{0}},
        {"{1}/{0}", Placeholders{0, 1}},
        {"${0:F2} and {0}", Placeholders{0}},
        {"{{0}} stays literal", Placeholders{}},
        {"no arguments", Placeholders{}},
        {"{name}", std::nullopt},
        {"{0", std::nullopt},
        {"closing } alone", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholdersOf(c.text), c.expected) << c.text;
    }
}

class Dictionaries : public testing::Test {
protected:
    // texts[folder][dictionary]
    static std::map<std::string, std::map<std::string, Dictionary>> texts;

    // Runs once before the first test of the suite, so the files are read a single time.
    static void SetUpTestSuite() {
        for (const auto folder : LANGUAGE_FOLDERS) {
            for (const auto dictionary : DICTIONARIES) {
                texts[std::string(folder)][std::string(dictionary)] =
                    ReadDictionary(folder, dictionary);
            }
        }
    }

    static const Dictionary& Of(std::string_view folder, std::string_view dictionary) {
        // at() throws on an unknown folder or dictionary, where operator[] would add an empty one
        // and let the tests pass on nothing.
        return texts.at(std::string(folder)).at(std::string(dictionary));
    }
};

std::map<std::string, std::map<std::string, Dictionary>> Dictionaries::texts;

TEST_F(Dictionaries, EveryLanguageHasTheSameKeys) {
    const auto reference = LANGUAGE_FOLDERS[0];
    for (const auto dictionary : DICTIONARIES) {
        for (const auto folder : LANGUAGE_FOLDERS) {
            // Both directions are needed: this loop finds keys the language lacks, the next one
            // keys it has beyond the reference.
            for (const auto& [key, text] : Of(reference, dictionary)) {
                EXPECT_TRUE(Of(folder, dictionary).contains(key))
                    << folder << "/" << dictionary << " lacks " << key;
            }
            for (const auto& [key, text] : Of(folder, dictionary)) {
                EXPECT_TRUE(Of(reference, dictionary).contains(key))
                    << folder << "/" << dictionary << " has " << key << ", which " << reference
                    << " lacks";
            }
        }
    }
}

TEST_F(Dictionaries, TextsAreNotEmptyAndTheirBracesArePlaceholders) {
    for (const auto folder : LANGUAGE_FOLDERS) {
        for (const auto dictionary : DICTIONARIES) {
            for (const auto& [key, text] : Of(folder, dictionary)) {
                // An empty text is shown as its key.
                EXPECT_FALSE(text.empty()) << folder << "/" << dictionary << ": " << key;
                // This tests whether there is a result at all; a text without placeholders passes
                // with an empty set.
                EXPECT_TRUE(PlaceholdersOf(text))
                    << folder << "/" << dictionary << ": " << key << " = " << text;
            }
        }
    }
}

TEST_F(Dictionaries, EveryLanguageUsesTheSameArguments) {
    const auto reference = LANGUAGE_FOLDERS[0];
    for (const auto dictionary : DICTIONARIES) {
        for (const auto& [key, text] : Of(reference, dictionary)) {
            // Sets are compared, so a translation may reorder its arguments: "{1}/{0}" matches
            // "{0} of {1}". Two malformed texts also compare equal here; the test above reports
            // those.
            const auto expected = PlaceholdersOf(text);
            for (const auto folder : LANGUAGE_FOLDERS) {
                const auto& other = Of(folder, dictionary);
                const auto found = other.find(key);
                // A key the language lacks is skipped, as EveryLanguageHasTheSameKeys reports it
                // already.
                if (found != other.end()) {
                    EXPECT_EQ(PlaceholdersOf(found->second), expected)
                        << key << ": " << reference << " \"" << text << "\", " << folder << " \""
                        << found->second << "\"";
                }
            }
        }
    }
}

TEST_F(Dictionaries, NoKeyIsInTwoDictionaries) {
    // All dictionaries load into one map, where a second text for a key replaces the first.
    for (const auto folder : LANGUAGE_FOLDERS) {
        // The map starts empty for each folder, because the same key is meant to occur once in
        // every language.
        std::map<std::string, std::string_view> owner;
        for (const auto dictionary : DICTIONARIES) {
            for (const auto& [key, text] : Of(folder, dictionary)) {
                // When the key is already there, emplace changes nothing and returns the existing
                // entry, so where->second names the dictionary that had it first.
                const auto [where, added] = owner.emplace(key, dictionary);
                EXPECT_TRUE(added)
                    << folder << ": " << key << " is in " << where->second << " and " << dictionary;
            }
        }
    }
}

}  // namespace
}  // namespace ContentCheck
