// atlassheet: draws each atlas page with its sprites framed, for checking the art by eye.
//   atlassheet INDEX.json SHEET.png   (the pages are read from beside the index; page N is drawn
//                                      to SHEET.N.png)
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/sdl/PngFile.h"
#include "foundation/files/FileRead.h"
#include "tools/art/AtlasIndex.h"
#include "tools/art/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: atlassheet INDEX.json SHEET.png\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path indexFile = argv[1];
        const ArtTools::AtlasIndex index =
            ArtTools::ReadAtlasIndex(KPlugin::Files::ReadFileText(indexFile));
        const std::filesystem::path sheet = argv[2];
        for (std::size_t number = 0; number < index.pages.size(); ++number) {
            std::vector<std::filesystem::path> stripes;
            for (const std::string& stripe : index.pages[number].stripes)
                stripes.push_back(indexFile.parent_path() / stripe);
            const Engine::Image page = Engine::LoadPngStripes(stripes);
            std::filesystem::path file = sheet;
            file.replace_extension("." + std::to_string(number) + sheet.extension().string());
            Engine::SavePng(ArtTools::DrawContactSheet(page, index, static_cast<int>(number)),
                            file);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << "atlassheet: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
