#include "client/modules/WordFilterModule.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "net/resources/UResources.h"

namespace GameClient {
namespace {

// Every "\r\n" ends a word; empty lines stay, as entries the filter skips.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> words;
    while (true) {
        const std::size_t end = text.find("\r\n");
        words.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return words;
        text.remove_prefix(end + 2);
    }
}

}  // namespace

void WordFilterModule::Ready() {
    // The answer may come after this module is gone (a restart): it then finds nobody to fill.
    std::weak_ptr<int> alive = lifetime;
    KPlugin::Update::UResources::LoadAsync<Engine::TextAsset>(
        txtName, [this, alive](std::shared_ptr<const Engine::TextAsset> list) {
            if (alive.expired()) return;
            if (!list) {
                Engine::Log::Warning(
                    "[WordFilter] the list \"WordFilter\" is missing: no text is filtered");
                return;
            }
            filterWords = SplitLines(list->text);
        });
}

bool WordFilterModule::Filter(std::string_view content, std::string& result_str, int filter_deep,
                              bool check_only, bool bTrim, std::string_view replace_str) const {
    return FilterText(filterWords ? *filterWords : std::vector<std::string>{}, content, result_str,
                      filter_deep, check_only, bTrim, replace_str);
}

}  // namespace GameClient
