// encipher: the command-line face of the game's ciphers, used by the build to package the
// client configuration and by people to read packaged or stored enciphered files.
#include "tools/encipher/CommandLine.h"
#include "tools/encipher/Conversion.h"

#include <iostream>

int main(int argc, char** argv) {
    Encipher::Request request;
    try {
        request = Encipher::ParseArguments(std::span<const char* const>(argv + 1, argv + argc),
                                           BALLSORT_KEYS_DIR);
    } catch (const Encipher::UsageError& error) {
        std::cerr << "encipher: " << error.what() << "\nTry 'encipher --help'.\n";
        return 2;
    }
    if (request.command == Encipher::Command::Help) {
        std::cout << Encipher::USAGE;
        return 0;
    }
    try {
        std::cout << Encipher::Convert(request) << std::flush;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "encipher: error: " << error.what() << '\n';
        return 1;
    }
}
