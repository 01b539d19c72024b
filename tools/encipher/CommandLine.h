#pragma once
// What the encipher tool was asked to do, read from its arguments.
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Encipher {

enum class Command { Help, DesEncrypt, DesDecrypt, AesEncrypt, AesDecrypt, Md5 };

struct Request {
    Command command = Command::Help;
    std::optional<std::string> text;              // --text
    std::optional<std::filesystem::path> input;   // --in, or md5's file
    std::optional<std::filesystem::path> output;  // --out
    std::filesystem::path keys;                   // --keys
};

// Bad usage: the tool exits with status 2 after printing the message.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const USAGE;

Request ParseArguments(std::span<const char* const> arguments,
                       const std::filesystem::path& defaultKeys);

}  // namespace Encipher
