// picturepack: a texture's PNG (or PNG stripes, top to bottom) as the packed picture the game
// loads instead.
//   picturepack --out out/Style1_WallPaper.pix [--bands 2] in/Style1_WallPaper.png ...
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/PngFile.h"
#include "tools/art/PackedPictureFile.h"

int main(int argc, char** argv) {
    try {
        std::filesystem::path out;
        int bands = 1;
        std::vector<std::filesystem::path> pngs;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            // The value of an option is the next word, so ++i steps over it; the i + 1 < argc test
            // keeps that read inside the arguments.
            if (argument == "--out" && i + 1 < argc) {
                out = argv[++i];
            } else if (argument == "--bands" && i + 1 < argc) {
                // std::stoi throws when the word does not start with a number, and the catch below
                // turns that into a failed exit.
                bands = std::stoi(argv[++i]);
            } else if (argument.rfind("--", 0) == 0) {
                throw std::runtime_error("unknown option " + argument);
            } else {
                // Command-line order is kept, because the stripes are joined from top to bottom.
                pngs.emplace_back(argument);
            }
        }
        // Tested after the loop, since --out may come before, between or after the PNGs.
        if (out.empty() || pngs.empty())
            throw std::runtime_error("usage: picturepack --out FILE [--bands N] PNG...");
        std::filesystem::create_directories(out.parent_path());
        ArtTools::WritePackedPicture(Engine::LoadPngStripes(pngs), out, bands);
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << "picturepack: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
