// Every text the screen templates show can be read on what it sits on: the contrast between the
// text's colour and its background's (the nearest picture behind it whose colour the style
// defines, else the modal backdrop for a dialog and the sky of the wallpaper for a screen) is at
// least 4.5:1, or 3:1 for large text (titles and button labels, 44 layout pixels and up, in a bold
// face). Button and badge faces take their base colour from the art's palettes, so a palette
// change is checked too. A caption placed off its picture (a timer under an icon) sits on what is
// behind the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/content/ContentFiles.h"

namespace {

using namespace KPlugin::Data::Json;

struct Rgb {
    double r, g, b;
};

Rgb FromHex(const std::string& hex) {
    const auto part = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {part(1), part(3), part(5)};
}

Rgb Over(Rgb top, double alpha, Rgb below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha)};
}

double Luminance(Rgb c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const Rgb WHITE = FromHex("#FFFFFF");
const Rgb SKY{0.83, 0.91, 1.0};
const Rgb BACKDROP = Over(FromHex("#1E1838"), 0.6, SKY);

// The colour each background picture shows behind its text, from docs/style.md and the art.
std::map<std::string, Rgb> Backgrounds() {
    std::map<std::string, Rgb> colours{
        {"Dialog_BG", WHITE},
        {"Panel", FromHex("#FFF8EC")},
        // Dusk at 82 %, over the lightest thing a toast can float on.
        {"Toast_BG", Over(FromHex("#1E1838"), 0.82, WHITE)},
        {"Counter_BG", Over(FromHex("#1E1838"), 0.55, SKY)},
        {"Title_Ribbon", FromHex("#E8558F")},
        {"RedDot", FromHex("#CC3530")},
        {"Progress_Back", FromHex("#E9E4F5")},
        {"Backdrop", BACKDROP},
    };
    const auto palette = [&](const char* file, const char* list) {
        const JRef<JObject> doc =
            ContentCheck::ReadObject(ContentCheck::ContentPath(std::string("art/palette/") + file));
        const JRef<JToken> entries = doc->Get(list);
        for (int i = 0; i < entries->Count(); ++i) {
            const JRef<JToken> entry = entries->Get(std::to_string(i));
            colours[entry->Get("name")->AsString()] = FromHex(entry->Get("base")->AsString());
        }
    };
    palette("Buttons.json", "buttons");
    palette("RoundIcons.json", "icons");
    return colours;
}

// A member that is there: a missing one reads as a none token.
bool Has(const JRef<JToken>& token) { return token && token->IsValid(); }

struct Finding {
    std::string where;
    double contrast;
    double needed;
};

std::optional<JRef<JToken>> Component(const JRef<JToken>& node, const std::string& type) {
    const JRef<JToken> components = node->Get("components");
    for (int i = 0; Has(components) && i < components->Count(); ++i) {
        const JRef<JToken> component = components->Get(std::to_string(i));
        if (component->Get("type")->AsString() == type) return component;
    }
    return std::nullopt;
}

Rgb ColourOf(const JRef<JToken>& fields, Rgb fallback, double& alpha) {
    alpha = 1;
    if (!Has(fields) || !Has(fields->Get("color"))) return fallback;
    const JRef<JToken> colour = fields->Get("color");
    alpha = colour->Get("3")->AsDouble();
    return {colour->Get("0")->AsDouble(), colour->Get("1")->AsDouble(),
            colour->Get("2")->AsDouble()};
}

class ContrastWalk {
public:
    explicit ContrastWalk(std::string file) : file_(std::move(file)) {}

    // `behind` is what lies behind the parent's picture, for a child placed off it.
    void Walk(const JRef<JToken>& node, Rgb background, Rgb behind, const std::string& path) {
        const std::string here = path + "/" + node->Get("name")->AsString();
        if (OffItsParent(node)) background = behind;
        behind = background;
        if (const auto image = Component(node, "Image")) {
            const JRef<JToken> fields = (*image)->Get("fields");
            const JRef<JToken> sprite = Has(fields) ? fields->Get("sprite") : JRef<JToken>();
            double alpha = 1;
            if (!Has(sprite)) {
                const Rgb plain = ColourOf(fields, WHITE, alpha);
                background = Over(plain, alpha, background);
            } else if (const auto known = backgrounds_.find(sprite->AsString());
                       known != backgrounds_.end()) {
                background = known->second;
            }
        }
        if (const auto text = Component(node, "Text")) Check(*text, background, here);
        const JRef<JToken> children = node->Get("children");
        for (int i = 0; Has(children) && i < children->Count(); ++i)
            Walk(children->Get(std::to_string(i)), background, behind, here);
    }

    std::vector<Finding> findings;
    int texts = 0;

private:
    // A node pinned to one point of its parent whose centre lies beyond the parent's edge.
    static bool OffItsParent(const JRef<JToken>& node) {
        const auto rect = Component(node, "RectTransform");
        const JRef<JToken> fields = rect ? (*rect)->Get("fields") : JRef<JToken>();
        if (!Has(fields) || !Has(fields->Get("anchorMin")) || !Has(fields->Get("anchoredPosition")))
            return false;
        for (const char* axis : {"0", "1"}) {
            const double anchor = fields->Get(std::string("anchorMin.") + axis)->AsDouble();
            if (anchor != fields->Get(std::string("anchorMax.") + axis)->AsDouble()) return false;
            const double offset = fields->Get(std::string("anchoredPosition.") + axis)->AsDouble();
            if ((anchor == 0 && offset < 0) || (anchor == 1 && offset > 0)) return true;
        }
        return false;
    }

    void Check(const JRef<JToken>& text, Rgb background, const std::string& where) {
        ++texts;
        const JRef<JToken> fields = text->Get("fields");
        double alpha = 1;
        // The engine's own default text colour, a dark grey.
        const Rgb colour = ColourOf(fields, {0.196, 0.196, 0.196}, alpha);
        const JRef<JToken> size = Has(fields) ? fields->Get("fontSize") : JRef<JToken>();
        const bool large = Has(size) && size->AsInt() >= 44;
        const double contrast = Contrast(Over(colour, alpha, background), background);
        const double needed = large ? 3.0 : 4.5;
        if (contrast < needed) findings.push_back({file_ + where, contrast, needed});
    }

    std::string file_;
    std::map<std::string, Rgb> backgrounds_ = Backgrounds();
};

TEST(TextContrast, EveryTemplateTextCanBeReadOnItsBackground) {
    std::vector<Finding> findings;
    int texts = 0;
    for (const char* folder : {"UI", "Item", "Effect"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(ContentCheck::ContentPath(folder))) {
            if (entry.path().extension() != ".json") continue;
            const JRef<JObject> root = ContentCheck::ReadObject(entry.path());
            const std::string name = entry.path().stem().string();
            const Rgb under = name.ends_with("Dialog") ? BACKDROP : SKY;
            ContrastWalk walk(entry.path().filename().string());
            walk.Walk(root, under, under, "");
            texts += walk.texts;
            findings.insert(findings.end(), walk.findings.begin(), walk.findings.end());
        }
    }
    ASSERT_GT(texts, 50) << "the templates' texts were not found";
    for (const Finding& finding : findings)
        ADD_FAILURE() << finding.where << ": contrast " << finding.contrast << ":1, needs "
                      << finding.needed << ":1";
}

TEST(TextContrast, TheMeasureMatchesKnownPairs) {
    EXPECT_NEAR(Contrast(WHITE, FromHex("#000000")), 21, 1e-9);
    EXPECT_NEAR(Contrast(WHITE, WHITE), 1, 1e-9);
    // The faults the measure exists for: grey text on a toast, white on a gold button.
    EXPECT_LT(Contrast({0.196, 0.196, 0.196}, Over(FromHex("#1E1838"), 0.82, WHITE)), 1.5);
    EXPECT_LT(Contrast(WHITE, FromHex("#FFC83D")), 1.6);
}

}  // namespace
