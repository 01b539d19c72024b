#include "client/modules/WordFilterModule.h"

#include "client/Client.h"
#include "client/ResourceText.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

namespace GameClient {

void WordFilterModule::Ready() {
    Client::Ins()->CallNextFrame([this] {
        Engine::SafeCall([this] { Load(); }, [] { return std::string("[WordFilter] loading the list"); });
    });
}

void WordFilterModule::Load() {
    const std::optional<std::string> text = LoadTextResource(txtName);
    if (!text) {
        Engine::Log::Warning("[WordFilter] the list \"WordFilter\" is missing: no text is filtered");
        return;
    }
    std::vector<std::string> words;
    std::string_view rest = *text;
    while (true) {
        const std::size_t end = rest.find("\r\n");
        words.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
    filterWords = std::move(words);
}

bool WordFilterModule::Filter(std::string_view content, std::string& result_str, int filter_deep, bool check_only,
                              bool bTrim, std::string_view replace_str) const {
    return FilterText(filterWords ? *filterWords : std::vector<std::string>{}, content, result_str, filter_deep, check_only,
                      bTrim, replace_str);
}

}  // namespace GameClient
