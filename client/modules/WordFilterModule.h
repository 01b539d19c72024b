#pragma once
// Masks or detects banned words in a text the player typed. The list is the text resource
// "WordFilter" (a downloaded one wins over the packaged one), one word per line (lines end in
// "\r\n"), loaded asynchronously once start-up is done; until it has arrived every text passes.
// Matching ignores case and lets up to `filter_deep` other characters stand between two letters of
// a word, so spaced-out and padded forms are caught too. Texts are compared in UTF-16 code units,
// as the list's authors counted them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseModule.h"

namespace GameClient {

// The filter on its own, for a given list. True when a word was found; `result_str` receives
// the text with every found word's span (the letters and what stands between them) masked by
// `replace_str` once per character, or, with `check_only`, the text unchanged at the first find.
// After masking a word the search for it goes on behind the masked span, so a mask that contains
// letters of a word is never matched again and the filter always ends.
bool FilterText(const std::vector<std::string>& words, std::string_view content,
                std::string& result_str, int filter_deep = 1, bool check_only = false,
                bool bTrim = false, std::string_view replace_str = "*");

class WordFilterModule final : public BaseModule {
public:
    static constexpr const char* txtName = "WordFilter";

    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override {
        cb();
    }
    // Starts loading the list; it arrives on a later frame.
    void Ready() override;

    // FilterText with the loaded list; false and the text unchanged (trimmed when asked) while
    // there is no list.
    bool Filter(std::string_view content, std::string& result_str, int filter_deep = 1,
                bool check_only = false, bool bTrim = false,
                std::string_view replace_str = "*") const;

    // Absent until the list has loaded, and when there is none.
    std::optional<std::vector<std::string>> filterWords;

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace GameClient
