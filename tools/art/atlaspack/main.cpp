// atlaspack: packs the sprites a manifest lists onto atlas pages, one per group of the manifest,
// and writes their index (JSON). Each page is a packed picture named after --image (out/UI.png:
// out/UI.pix, a group's out/UI.Wheel.pix), in as many bands as stripes, which the index names;
// beside it lie the same pixels as PNG stripes for review (out/UI.0.png, out/UI.Wheel.0.png, ...).
//   atlaspack --atlas UI --manifest UI.manifest --image out/UI.png --index out/UI.json
//             [--padding 4] [--extrude 1] [--max-size 4096] [--stripes 8]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/render/PackedPicture.h"
#include "engine/sdl/PngFile.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "tools/art/AtlasBuilder.h"
#include "tools/art/AtlasManifest.h"
#include "tools/art/PackedPictureFile.h"

namespace {

// Reads the arguments in pairs and returns them without the leading dashes, so "--max-size 2048"
// is stored as "max-size" with "2048". A repeated option keeps its last value.
std::map<std::string, std::string> ReadOptions(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        // The second test keeps argv[i + 1] within the arguments when the last option has no
        // value.
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            throw std::runtime_error("expected --option value, got " + key);
        options[key.substr(2)] = argv[i + 1];
    }
    // After this check the callers may use at() for these four; the other options go through
    // IntOption, which supplies a default.
    for (const char* required : {"atlas", "manifest", "image", "index"}) {
        if (!options.count(required))
            throw std::runtime_error(std::string("missing --") + required);
    }
    return options;
}

// Text that does not start with a number makes std::stoi throw, which main reports like any other
// error.
int IntOption(const std::map<std::string, std::string>& options, const std::string& key,
              int fallback) {
    const auto found = options.find(key);
    return found == options.end() ? fallback : std::stoi(found->second);
}

}  // namespace

// Runs the whole build: options, manifest, sidecars and PNGs in, then pages and index out. Every
// error arrives as an exception at the one handler below, which prints it and returns a failure
// code for the calling build.
int main(int argc, char** argv) {
    try {
        const auto options = ReadOptions(argc, argv);
        std::vector<ArtTools::SpriteSource> sprites;
        for (const ArtTools::ManifestEntry& entry :
             ArtTools::ReadManifest(KPlugin::Files::ReadFileText(options.at("manifest")))) {
            // Keeps the default borders and pivot when the entry has no sidecar.
            ArtTools::SpriteLayout layout;
            if (!entry.sidecar.empty()) {
                try {
                    layout = ArtTools::ReadSidecar(KPlugin::Files::ReadFileText(entry.sidecar));
                } catch (const std::runtime_error& e) {
                    // ReadSidecar sees only text and cannot say which file was wrong, so the path
                    // is added here.
                    throw std::runtime_error(entry.sidecar.string() + ": " + e.what());
                }
            }
            sprites.push_back(
                {entry.name, Engine::LoadPng(entry.png), layout.border, layout.pivot, entry.page});
        }
        const std::filesystem::path image = options.at("image");
        // The values are matched to the fields of AtlasOptions by position, so the order here must
        // follow the struct. Only the file name of the image is passed on, because the index names
        // files beside itself without a folder; the folder is put back when the files are written.
        const ArtTools::AtlasOptions atlasOptions{options.at("atlas"),
                                                  image.filename().string(),
                                                  IntOption(options, "padding", 4),
                                                  IntOption(options, "extrude", 1),
                                                  IntOption(options, "max-size", 4096),
                                                  IntOption(options, "stripes", 8)};
        // Not const, because the index is changed below before it is written.
        ArtTools::BuiltAtlas built = ArtTools::BuildAtlas(sprites, atlasOptions);
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::create_directories(
            std::filesystem::path(options.at("index")).parent_path());
        // Relies on BuildAtlas adding to built.pages and built.index.pages in step, so that one
        // number fits both.
        for (std::size_t i = 0; i < built.pages.size(); ++i) {
            const ArtTools::BuiltPage& page = built.pages[i];
            for (const ArtTools::PageStripe& stripe : page.stripes) {
                Engine::SavePng(stripe.pixels, image.parent_path() / stripe.file);
            }
            // Only the last extension is replaced, so a group's name stays: UI.Wheel.png keeps its
            // "UI.Wheel".
            const std::string packed = std::filesystem::path(page.image)
                                           .replace_extension(Engine::PackedPicture::EXTENSION)
                                           .string();
            ArtTools::WritePackedPicture(page.pixels, image.parent_path() / packed,
                                         atlasOptions.stripes);
            // Replaces the PNG stripe names BuildAtlas listed, so the game is pointed to the
            // packed picture. The sprite positions stay right because they count from the top of
            // the whole page, which the packed picture holds in one piece.
            built.index.pages[i].stripes = {packed};
        }
        // Written last: if any page fails to load, pack or save, the exception skips this step and
        // an index from an earlier run is not replaced by one naming files that were never
        // finished.
        KPlugin::Files::WriteFileAtomically(options.at("index"),
                                            ArtTools::WriteAtlasIndex(built.index));
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::cerr << "atlaspack: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
