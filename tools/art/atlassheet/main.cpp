// atlassheet: draws an atlas page with its sprites framed, for checking the art by eye.
//   atlassheet INDEX.json SHEET.png   (the page is read from beside the index)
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
        std::vector<std::filesystem::path> stripes;
        for (const std::string& stripe : index.stripes)
            stripes.push_back(indexFile.parent_path() / stripe);
        const Engine::Image page = Engine::LoadPngStripes(stripes);
        Engine::SavePng(ArtTools::DrawContactSheet(page, index), argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << "atlassheet: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
