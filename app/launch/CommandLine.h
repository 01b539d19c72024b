#pragma once
// The executable's command line: what to run and how. Parsing never exits or prints; the caller
// decides what a help request or a mistake does (main prints and exits with 0 or 2).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/localization/LanguageEnum.h"

namespace App {

struct Options {
    bool headless = false;
    // Opens the engine showcase instead of the game's first scene.
    bool showcase = false;
    // The debug console and its tools, opened with F12.
    bool debugTools = false;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::uint64_t> seed;
    std::optional<KPlugin::Localization::LanguageEnum> language;
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    // The game-centre service's address; else the desktop host settings' "gameCentre".
    std::optional<std::string> gameCentre;
    // The account service's address; else the desktop host settings' "accountService".
    std::optional<std::string> accountService;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Mistake };
    Action action = Action::Run;
    Options options;
    // For a mistake: what was wrong, naming the flag and the value.
    std::string mistake;
};

// `arguments` without the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText();

}  // namespace App
