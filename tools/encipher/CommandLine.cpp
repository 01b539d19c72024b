/*
 * Turns the command line into a Request, or throws UsageError with the reason. ParseArguments
 * takes the command word first, then walks the options through an ArgumentReader and stores each
 * in its slot with SetOnce. CheckInputs judges the combination at the end, since the options may
 * come in any order. No file is opened here.
 */
#include "tools/encipher/CommandLine.h"

#include <string_view>

namespace Encipher {

const char* const USAGE = R"(Usage: encipher COMMAND [OPTIONS]

Enciphers and deciphers texts and files with the game's default key assets, and prints MD5
digests of files.

Commands:
  des-encrypt   encipher with the default DES key; the result is Base64 text
  des-decrypt   decipher Base64 DES text
  aes-encrypt   encipher with the default AES key (zero fill); the result is Base64 text
  aes-decrypt   decipher Base64 AES text
  md5 FILE      print the MD5 digest of FILE in lower-case hexadecimal

Options of the cipher commands (exactly one of --text and --in):
  --text TEXT   the text to convert
  --in FILE     the file to convert
  --out FILE    write the result to FILE (replaced atomically) instead of standard output
  --keys DIR    the folder holding AESKey.keypair and DESKey.keypair
                (default: the source tree's content/keys)
  -h, --help    show this help

Exit status: 0 on success, 1 when the conversion fails, 2 on bad usage.
)";

namespace {

struct CommandName {
    std::string_view name;
    Command command;
};

// Help is absent, as it is reached only through -h or --help. USAGE lists the same names by hand,
// so both have to change together.
constexpr CommandName COMMANDS[] = {{"des-encrypt", Command::DesEncrypt},
                                    {"des-decrypt", Command::DesDecrypt},
                                    {"aes-encrypt", Command::AesEncrypt},
                                    {"aes-decrypt", Command::AesDecrypt},
                                    {"md5", Command::Md5}};

Command CommandNamed(std::string_view name) {
    for (const CommandName& entry : COMMANDS) {
        if (entry.name == name) {
            return entry.command;
        }
    }
    throw UsageError("unknown command '" + std::string(name) + "'");
}

class ArgumentReader {
public:
    // Only the span is stored, so the array behind it must outlive the reader.
    explicit ArgumentReader(std::span<const char* const> arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }
    // Does no range check: call it only while AtEnd is false.
    std::string_view Take() { return arguments_[next_++]; }

    std::string TakeValueOf(std::string_view option) {
        if (AtEnd()) {
            throw UsageError("option " + std::string(option) + " needs a value");
        }
        // The next word is taken whatever it looks like, so "--text --in" gives the text "--in".
        return std::string(Take());
    }

private:
    std::span<const char* const> arguments_;
    std::size_t next_ = 0;
};

// Slot and value must deduce the same Value, which is why callers wrap file names in
// std::filesystem::path. A slot already filled throws and keeps its first value.
template <typename Value>
void SetOnce(std::optional<Value>& slot, Value value, std::string_view option) {
    if (slot) {
        throw UsageError("option " + std::string(option) + " given twice");
    }
    slot = std::move(value);
}

void CheckInputs(const Request& request) {
    if (request.command == Command::Md5) {
        if (!request.input || request.text || request.output) {
            throw UsageError("md5 takes exactly one FILE and no options");
        }
        return;
    }
    // Equal means both given or neither. An empty --text still counts as given, because has_value
    // looks at presence and not at length.
    if (request.text.has_value() == request.input.has_value()) {
        throw UsageError("give exactly one of --text and --in");
    }
}

}  // namespace

Request ParseArguments(std::span<const char* const> arguments,
                       const std::filesystem::path& defaultKeys) {
    Request request;
    request.keys = defaultKeys;
    ArgumentReader reader(arguments);
    if (reader.AtEnd()) {
        throw UsageError("no command given");
    }
    std::string_view first = reader.Take();
    if (first == "-h" || first == "--help") {
        return request;
    }
    request.command = CommandNamed(first);
    // Kept apart from request.keys, which already holds the default and so could not show whether
    // --keys was given before.
    std::optional<std::filesystem::path> keys;
    while (!reader.AtEnd()) {
        std::string_view argument = reader.Take();
        if (argument == "-h" || argument == "--help") {
            request.command = Command::Help;
            // Returns without reading the remaining words or checking the inputs, so "des-encrypt
            // --help" is accepted.
            return request;
        } else if (argument == "--text") {
            SetOnce(request.text, reader.TakeValueOf(argument), argument);
        } else if (argument == "--in") {
            SetOnce(request.input, std::filesystem::path(reader.TakeValueOf(argument)), argument);
        } else if (argument == "--out") {
            SetOnce(request.output, std::filesystem::path(reader.TakeValueOf(argument)), argument);
        } else if (argument == "--keys") {
            SetOnce(keys, std::filesystem::path(reader.TakeValueOf(argument)), argument);
        } else if (request.command == Command::Md5 && !argument.starts_with("-")) {
            // A bare word is a file only for md5; a word starting with "-" that matches no option
            // above falls through to the error.
            SetOnce(request.input, std::filesystem::path(argument), "FILE");
        } else {
            throw UsageError("unexpected argument '" + std::string(argument) + "'");
        }
    }
    if (keys) {
        request.keys = *keys;
    }
    CheckInputs(request);
    return request;
}

}  // namespace Encipher
