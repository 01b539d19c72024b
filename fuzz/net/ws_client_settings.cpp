// "ws-client.json" as the game reads it at start-up: used, or refused with std::runtime_error and
// left as it was. Settings that are used carry the file's "URL" unchanged.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "foundation/json/JObject.h"
#include "fuzz/support/FuzzCheck.h"
#include "net/rpc/WsClientSettings.h"

namespace {

using FuzzSupport::Require;
using KPlugin::RPC::WsClientSettings;

// The name carries the process id, so fuzzing processes running side by side each have their own
// file. The path is worked out once and stays the same for every input of the run.
std::filesystem::path File() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ws-client-fuzz-" + std::to_string(getpid()) + ".json");
    return file;
}

std::string ReadBack() {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(FuzzSupport::Text(data, size));
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // LoadFile opens it. Binary mode keeps line ends as they came.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << original;
    std::optional<WsClientSettings> settings;
    try {
        settings = WsClientSettings::LoadFile(File());
        // Require aborts rather than throws, so the catch below can't swallow a broken property;
        // it takes refusals alone.
        Require(settings.has_value(), "a file that is there is read");
    } catch (const std::runtime_error&) {}
    // Checked after a refusal as well as after a successful read.
    Require(ReadBack() == original, "reading the file leaves it as it was");
    if (settings) {
        auto document = KPlugin::Data::Json::JObject::Parse(original);
        Require(document && (*document)["URL"]->AsString() == settings->URL,
                "the file's address is used unchanged");
    }
    return 0;
}
