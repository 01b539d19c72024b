/*
 * Writes a large JSON text straight into one string, without building a document tree first.
 * TableDatabaseText opens the object and lets one function per table append its column names and
 * rows. Both tables draw from a single Draws, so an extra draw in a level row shifts the values of
 * the rows after it, styles included.
 */
#include "bench/json/TableDatabaseText.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int LEVELS = 10000;
constexpr int STYLES = 4000;

// A fixed linear congruential sequence, so every run measures the same document.
class Draws {
public:
    int Next(int bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 31 bits and the remainder gives 0 to bound - 1, so bound must be
        // above zero.
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t state_ = 20240601;
};

void Append(std::string& text, const char* format, auto... values) {
    char buffer[256];
    // Each piece must format to fewer than 256 bytes: snprintf returns the full length even when
    // it cuts the text.
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    text.append(buffer, length);
}

void AppendLevels(std::string& text, Draws& draws) {
    text +=
        R"("Level":{"Columes":["ID","Name","Bottles","Colors","Time","Reward","Stars","Tip"],"Values":[)";
    for (int id = 1; id <= LEVELS; ++id) {
        if (id > 1) {
            text += ',';
        }
        // The raw string keeps its backslashes, so the escapes reach the JSON text undecoded.
        Append(text, R"([%d,"Level \"%d\"\t\u00e9\u4e2d",[)", id, id);
        const int bottles = 4 + draws.Next(8);
        for (int b = 0; b < bottles; ++b) {
            Append(text, "%s[%d,%d,%d,%d]", b ? "," : "", draws.Next(12), draws.Next(12),
                   draws.Next(12), draws.Next(12));
        }
        Append(text, "],%d,%d.%d,%d.%02d,[%d,%d,%d],", 3 + draws.Next(9), 60 + draws.Next(60),
               draws.Next(10), draws.Next(500), draws.Next(100), 30 + draws.Next(30),
               60 + draws.Next(30), 90 + draws.Next(30));
        Append(text, R"("Move the top ball\nonto a bottle \\ of the same colour %d"])",
               draws.Next(1000));
    }
    text += "]}";
}

void AppendStyles(std::string& text, Draws& draws) {
    text +=
        R"("BallStyle_ID":{"Columes":["ID","Icon","Price","Scale","Unlock","Weights"],"Values":[)";
    for (int id = 1; id <= STYLES; ++id) {
        // Scale draws of 3 and 45 print as 3.045e-1.
        Append(text, R"(%s[%d,"Skin/Ball/ball_%d.png",%d,%d.%03de-1,%s,[%d.5,-%d.25,1e%d]])",
               id > 1 ? "," : "", id, id, 100 * draws.Next(50), draws.Next(10), draws.Next(1000),
               draws.Next(2) ? "true" : "false", draws.Next(100), draws.Next(100), draws.Next(6));
    }
    text += "]}";
}

}  // namespace

std::string TableDatabaseText() {
    Draws draws;
    std::string text = "{";
    AppendLevels(text, draws);
    text += ',';
    AppendStyles(text, draws);
    text += "}";
    return text;
}
