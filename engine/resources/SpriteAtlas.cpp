/*
 * Builds a SpriteAtlas from its JSON index. Read parses the document, checks the format number,
 * makes the pages and only then the sprites, because a sprite takes its texture from the finished
 * page list. Faults in the structure of the index throw ResourceError naming the page or sprite by
 * number, while a sprite whose rectangle or page number does not fit becomes a null entry. The
 * helpers in the unnamed namespace each take one piece out of the document and either throw or
 * fall back to a default.
 */
#include "engine/resources/SpriteAtlas.h"

#include "engine/resources/ContentFolder.h"
#include "engine/resources/ResourceError.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JToken.h"

namespace Engine {
namespace {

using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

// Both tests have to pass: GetInt must yield a value and the node must itself be a number. `where`
// names the entry in the message, as in "sprite 12", so that a bad line can be found in a long
// index.
int RequireInt(const JRef<JToken>& object, std::string_view key, std::string_view where) {
    const std::optional<std::int32_t> value = (*object)[key]->GetInt();
    if (!value || !(*object)[key]->IsNumber()) {
        throw ResourceError("atlas index: " + std::string(where) + " needs the whole number \"" +
                            std::string(key) + "\"");
    }
    return *value;
}

std::string RequireString(const JRef<JToken>& object, std::string_view key,
                          std::string_view where) {
    const JRef<JToken> value = (*object)[key];
    if (!value->IsString()) {
        throw ResourceError("atlas index: " + std::string(where) + " needs the text \"" +
                            std::string(key) + "\"");
    }
    return value->AsString();
}

// Borders are optional, so nothing here throws. Each side falls back to 0 by itself: {"left": 8}
// gives 8, 0, 0, 0. The values are positional, left, top, right, bottom, and must stay in the
// order Borders takes them.
Borders ReadBorder(const JRef<JToken>& sprite) {
    const JRef<JToken> border = (*sprite)["border"];
    if (!border->IsObject()) return {};
    return {(*border)["left"]->OptFloat(0), (*border)["top"]->OptFloat(0),
            (*border)["right"]->OptFloat(0), (*border)["bottom"]->OptFloat(0)};
}

// Each coordinate falls back to the centre by itself, so {"y": 1} gives the pivot 0.5, 1.
Point ReadPivot(const JRef<JToken>& sprite) {
    const JRef<JToken> pivot = (*sprite)["pivot"];
    if (!pivot->IsObject()) return {0.5f, 0.5f};
    return {(*pivot)["x"]->OptFloat(0.5f), (*pivot)["y"]->OptFloat(0.5f)};
}

// The page's stripes sit beside the index; a name that climbs out of that folder is refused.
std::vector<std::filesystem::path> ReadStripes(const JRef<JToken>& page,
                                               const std::filesystem::path& folder,
                                               const std::string& where) {
    const JRef<JToken> names = (*page)["stripes"];
    if (!names->IsArray() || names->Count() == 0) {
        throw ResourceError("atlas index: " + where +
                            " needs the array \"stripes\" naming its picture files");
    }
    std::vector<std::filesystem::path> stripes;
    for (int i = 0; i < names->Count(); ++i) {
        const JRef<JToken> name = (*names)[i];
        // A value that is not text and a name SafeResourcePath turns down both end as an empty
        // optional, so one check below refuses both.
        const std::optional<std::filesystem::path> file =
            name->IsString() ? SafeResourcePath(name->AsString()) : std::nullopt;
        if (!file)
            throw ResourceError("atlas index: " + where + ", stripe " + std::to_string(i) +
                                " must name a file beside the index");
        // The order of the array is kept, since the stripes are stacked top to bottom in it.
        stripes.push_back(folder / *file);
    }
    return stripes;
}

// The texture is made first because the real size is known only from the files. The declared size
// must then match exactly: sprite rectangles are pixel positions on a page of that size, so an
// index saying 1024x512 for a page of 1024x500 is refused and not stretched.
std::shared_ptr<const Texture2D> ReadPage(const JRef<JToken>& page, int number,
                                          const std::filesystem::path& folder,
                                          const LoadContext& context) {
    const std::string where = "page " + std::to_string(number);
    if (!page->IsObject()) throw ResourceError("atlas index: " + where + " is not an object");
    std::shared_ptr<const Texture2D> texture =
        ResourceLoader<Texture2D>::ReadPage(ReadStripes(page, folder, where), context);
    const TextureSize declared{RequireInt(page, "width", where), RequireInt(page, "height", where)};
    if (declared != texture->size) {
        throw ResourceError("atlas index: " + where + " declares " +
                            std::to_string(declared.width) + "x" + std::to_string(declared.height) +
                            " but is " + std::to_string(texture->size.width) + "x" +
                            std::to_string(texture->size.height));
    }
    return texture;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> ResourceLoader<SpriteAtlas>::Read(
    const std::filesystem::path& index, const LoadContext& context) {
    const JRef<JToken> document = JToken::Parse(KPlugin::Files::ReadFileText(index));
    if (!document || !document->IsObject()) throw ResourceError("atlas index: not a JSON object");
    // Checked before the pages and sprites are looked at, so an index of another format fails with
    // the advice to rebuild and not with a complaint about a missing array.
    if (const int format = RequireInt(document, "format", "the index");
        format != SpriteAtlas::FORMAT) {
        throw ResourceError("atlas index: format " + std::to_string(format) +
                            " is not the format " + std::to_string(SpriteAtlas::FORMAT) +
                            " this game reads; rebuild the atlas");
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // Without an "atlas" entry the file's own name serves: UI.json gives "UI".
    atlas->name = (*document)["atlas"]->OptString(index.stem().string());
    const JRef<JToken> pages = (*document)["pages"];
    if (!pages->IsArray() || pages->Count() == 0)
        throw ResourceError("atlas index: needs the array \"pages\"");
    // A page's position in this list is the number sprites refer to, so pages must be added in
    // index order with none left out.
    for (int i = 0; i < pages->Count(); ++i)
        atlas->pages.push_back(ReadPage((*pages)[i], i, index.parent_path(), context));

    const JRef<JToken> sprites = (*document)["sprites"];
    // Unlike the pages, an empty array is accepted here and gives an atlas without sprites.
    if (!sprites->IsArray()) throw ResourceError("atlas index: needs the array \"sprites\"");
    for (int i = 0; i < sprites->Count(); ++i) {
        const JRef<JToken> entry = (*sprites)[i];
        const std::string where = "sprite " + std::to_string(i);
        if (!entry->IsObject()) throw ResourceError("atlas index: " + where + " is not an object");
        // A missing name or coordinate still throws and costs the whole atlas; only values that
        // are present but do not fit lead to a null sprite.
        std::string name = RequireString(entry, "name", where);
        const int x = RequireInt(entry, "x", where), y = RequireInt(entry, "y", where);
        const int w = RequireInt(entry, "w", where), h = RequireInt(entry, "h", where);
        const int number = (*entry)["page"]->OptInt(0);
        const std::shared_ptr<const Texture2D> page =
            number >= 0 && number < static_cast<int>(atlas->pages.size())
                ? atlas->pages[static_cast<std::size_t>(number)]
                : nullptr;
        // `page` comes first so that its size is read only when there is one. The limits subtract
        // w and h from the page's size because x + w could overflow with large numbers from the
        // file. On a page 1024 wide, x 1000 with w 24 fits (1000 <= 1000), and w 25 does not (1000
        // <= 999).
        const bool onPage = page && x >= 0 && y >= 0 && w > 0 && h > 0 &&
                            x <= page->size.width - w && y <= page->size.height - h;
        // A null is stored instead of skipping the entry, which keeps sprites[i] and names[i]
        // about the same sprite. MakeSprite gets a copy of the name, as the statement after this
        // one moves it.
        atlas->sprites.push_back(onPage ? std::make_shared<const Sprite>(MakeSprite(
                                              name, page,
                                              {static_cast<float>(x), static_cast<float>(y),
                                               static_cast<float>(w), static_cast<float>(h)},
                                              ReadBorder(entry), ReadPivot(entry)))
                                        : nullptr);
        atlas->names.push_back(std::move(name));
    }
    return atlas;
}

}  // namespace Engine
