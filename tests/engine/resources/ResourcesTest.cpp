/*
 * Exercises the lookup and loading of content by type and name, against real files in a scratch
 * folder. A type and a name lead to a file, the file to a shared object, and both steps are
 * remembered until Clear. Absent names answer with null, whereas files that exist but cannot be
 * read throw, or are logged when the load is asynchronous. Textures and clips also pass through
 * the renderer and audio backend set in the context, if there is one.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/resources/KeyAsset.h"
#include "engine/resources/MediaAssets.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture2D.h"
#include "foundation/security/SecurityErrors.h"
#include "tests/engine/resources/ContentFixture.h"

namespace Engine {
namespace {

using KPlugin::Security::KeyPair;
using Testing::ContentFixture;

class ResourcesTest : public ::testing::Test {
protected:
    // Declared before the resources, which take its folder when they are constructed; swapping the
    // two would read an unconstructed member.
    ContentFixture content;
    Resources resources{content.Root()};
};

// Each type looks in its own place with its own extensions, in the order the game packages them.
TEST_F(ResourcesTest, EachTypeFindsItsFileByTheGamesName) {
    // Find answers with a path and does not decode, so placeholder contents are enough here.
    content.Put("Data.json", "{}");
    content.Put("ClientConfig.txt", "cipher");
    content.Put("zh/ZuvoText.json", "{}");
    content.Put("UI/MainBoard.json", R"({"name": "MainBoard"})");
    content.Put("keys/AESKey.keypair", "key=k\niv=v\n");
    content.Put("Audio/click.wav", "RIFF");
    content.Put("Fonts/Arial.ttf", "font");
    content.PutPng("Style_WallPaper/Style3_WallPaper.png", 4, 2);
    content.Put("Atlas/UI.json", "{}");

    struct Case {
        std::optional<std::filesystem::path> found;
        const char* expected;
    };
    const Case cases[] = {
        {resources.Find<TextAsset>("Data"), "Data.json"},
        {resources.Find<TextAsset>("ClientConfig"), "ClientConfig.txt"},
        {resources.Find<JsonAsset>("zh/ZuvoText"), "zh/ZuvoText.json"},
        {resources.Find<Template>("UI/MainBoard"), "UI/MainBoard.json"},
        {resources.Find<KeyPair>("AESKey"), "keys/AESKey.keypair"},
        {resources.Find<AudioClip>("Audio/click"), "Audio/click.wav"},
        {resources.Find<FontAsset>("Fonts/Arial"), "Fonts/Arial.ttf"},
        {resources.Find<Texture2D>("Style_WallPaper/Style3_WallPaper"),
         "Style_WallPaper/Style3_WallPaper.png"},
        {resources.Find<SpriteAtlas>("UI"), "Atlas/UI.json"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.found) << c.expected;
        EXPECT_EQ(*c.found, content.Root() / c.expected);
    }
    // ClientConfig exists, but as a .txt file, which the TextAsset lookup above accepts.
    EXPECT_FALSE(resources.Find<JsonAsset>("ClientConfig"))
        << "a JSON document is only ever a .json file";
    EXPECT_FALSE(resources.Find<TextAsset>("AESKey")) << "key assets live in keys/ only";
}

// The content build packs each texture beside its PNG; the packed one is what the game reads.
TEST_F(ResourcesTest, APackedPictureIsFoundBeforeThePngOfTheSameName) {
    content.PutPng("Style_WallPaper/Style3_WallPaper.png", 4, 2);
    content.PutPng("Style_WallPaper/Style4_WallPaper.png", 4, 2);
    // The packed picture is 6 x 3 and the PNG 4 x 2, so the size alone tells which file was read.
    // Its buffer holds 6 * 3 * 4 = 72 bytes, in rows of 24.
    const std::vector<std::uint8_t> pixels(6 * 3 * 4, 255);
    content.Put("Style_WallPaper/Style3_WallPaper.pix",
                PackedPicture::Encode(pixels.data(), 6 * 4, {6, 3}, 1));
    EXPECT_EQ(resources.Find<Texture2D>("Style_WallPaper/Style3_WallPaper"),
              content.Root() / "Style_WallPaper/Style3_WallPaper.pix");
    EXPECT_EQ(resources.Load<Texture2D>("Style_WallPaper/Style3_WallPaper")->size,
              (TextureSize{6, 3}));
    EXPECT_EQ(resources.Load<Sprite>("Style_WallPaper/Style3_WallPaper")->Width(), 6);
    // Style4 has no packed twin, so the lookup falls back to its PNG.
    EXPECT_EQ(resources.Find<Texture2D>("Style_WallPaper/Style4_WallPaper"),
              content.Root() / "Style_WallPaper/Style4_WallPaper.png");
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderFindNothing) {
    content.Put("inside.json", "{}");
    const ContentFixture outside;
    outside.Put("secret.txt", "x");
    // Climbs out of the content folder and down into the other one. It points at a real file only
    // if both scratch folders share a parent, and then the lookup must refuse a file that exists.
    const std::string escape = "../" + outside.Root().filename().string() + "/secret";
    // The last name enters a, steps back to the root and then once more above it.
    for (const std::string& name : {std::string(), escape, outside.Root().string() + "/secret",
                                    std::string("a/../../inside")}) {
        EXPECT_FALSE(resources.Find<TextAsset>(name)) << name;
    }
    // No folder a exists on disk, so the name has to be reduced as text before the file is looked
    // for.
    EXPECT_TRUE(resources.Find<TextAsset>("a/../inside"))
        << "a step back that stays inside is fine";
}

TEST_F(ResourcesTest, LoadsByNameAreCachedPerFileAndLoadsOfAFileAreNot) {
    const auto file = content.Put("Prefabs/Ball.json", R"({"name": "Ball"})");
    const auto first = resources.Load<Template>("Prefabs/Ball");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, resources.Load<Template>("Prefabs/Ball"));
    // The cache goes by the file reached, not by the spelling of the name.
    EXPECT_EQ(first, resources.Load<Template>("Prefabs/../Prefabs/Ball"))
        << "one file, one template";
    // LoadFile bypasses the cache and builds a new object for the same file.
    EXPECT_NE(first, resources.LoadFile<Template>(file));

    // A name once found is not looked for on disk again, until the folder is said to have changed.
    std::filesystem::remove(file);
    EXPECT_EQ(first, resources.Load<Template>("Prefabs/Ball"));
    // Find answers from the remembered name too, although the file is gone by now.
    EXPECT_EQ(resources.Find<Template>("Prefabs/Ball"), file);
    EXPECT_EQ(resources.Load<Template>("Prefabs/Missing"), nullptr);
    // Forgets names as well as loaded objects, so the next load has to go to disk and finds
    // nothing.
    resources.Clear();
    EXPECT_EQ(resources.Load<Template>("Prefabs/Ball"), nullptr);
    content.Put("Prefabs/Ball.json", R"({"name": "Ball"})");
    // The old template is still held by first, so its address cannot be reused and a difference in
    // pointers means a different object.
    EXPECT_NE(first, resources.Load<Template>("Prefabs/Ball"));
}

TEST_F(ResourcesTest, AMalformedResourceNamesItsFileAndKeepsTheReadersFailure) {
    const auto file = content.Put("Data.json", "{\"Level\": ");
    try {
        resources.Load<JsonAsset>("Data");
        FAIL() << "a cut-off document must not load";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        // Rethrows the reader's exception carried inside the ResourceError. Without a nested one
        // the call does nothing, and the expectation fails.
        EXPECT_THROW(std::rethrow_if_nested(e), std::exception);
    }
    EXPECT_THROW(resources.Load<JsonAsset>("Data"), ResourceError) << "a failed load is not cached";
}

TEST_F(ResourcesTest, AsynchronousLoadsAnswerInALaterPumpInTheOrderAsked) {
    content.Put("a.txt", "A");
    content.Put("broken.json", "[");
    std::vector<std::string> answers;
    // A failed or missing load arrives as a null pointer, which is noted as a word to keep its
    // place in the order.
    auto note = [&answers](std::shared_ptr<const TextAsset> text) {
        answers.push_back(text ? text->text : "none");
    };

    // Has to exist before the pump, since the broken document is reported to the log while it is
    // being answered.
    LogRecorder log;
    resources.LoadAsync<TextAsset>("a", note);
    resources.LoadAsync<TextAsset>("missing", note);
    resources.LoadAsync<JsonAsset>("broken", [&answers](std::shared_ptr<const JsonAsset> json) {
        answers.push_back(json ? "json" : "no json");
    });
    // The callback queues another request while the pump is running, to show that a pump answers
    // just what was waiting when it began.
    resources.LoadFileAsync<TextAsset>(
        content.Root() / "a.txt", [&](std::shared_ptr<const TextAsset> text) {
            note(text);
            resources.LoadAsync<TextAsset>("a",
                                           note);  // asked during a pump: answered by the next one
        });
    EXPECT_TRUE(answers.empty()) << "never inside the call";

    resources.Pump();
    // Four answers for four requests, in the order asked. The broken document does not throw out
    // of Pump and does not hold up the request behind it.
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "none", "no json", "A"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    // The request made inside the callback is the one left over.
    EXPECT_EQ(resources.PendingCount(), 1u);
    resources.Pump();
    EXPECT_EQ(answers.back(), "A");
    EXPECT_EQ(resources.PendingCount(), 0u);
}

TEST_F(ResourcesTest, TexturesGoToTheRendererOrKeepTheirSizeWithoutOne) {
    content.PutPng("Style_WallPaper/Style1_WallPaper.png", 6, 10);

    const auto sizeOnly = resources.Load<Texture2D>("Style_WallPaper/Style1_WallPaper");
    ASSERT_TRUE(sizeOnly);
    // Without a renderer there is no texture id, but the picture's size is known all the same.
    EXPECT_FALSE(sizeOnly->id);
    EXPECT_EQ(sizeOnly->size, (TextureSize{6, 10}));

    // Declared before the resources that are given its address, so it is destroyed after them.
    HeadlessRenderer renderer;
    Resources drawn(content.Root());
    drawn.SetContext({&renderer, nullptr});
    const auto sprite = drawn.Load<Sprite>("Style_WallPaper/Style1_WallPaper");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->frame.texture);
    EXPECT_EQ(renderer.SizeOf(sprite->frame.texture), (TextureSize{6, 10}));
    // A sprite loaded from a plain picture covers the whole of its texture.
    EXPECT_EQ(sprite->frame.uv, (FloatRect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->Width(), 6);
    EXPECT_EQ(sprite->Height(), 10);
}

TEST_F(ResourcesTest, APictureShownAsTextureAndAsSpriteIsDecodedOnce) {
    content.PutPng("Style_WallPaper/Style1_WallPaper.png", 6, 10);
    content.PutPng("Style_WallPaper/Style2_WallPaper.png", 8, 4);
    HeadlessRenderer renderer;
    Resources drawn(content.Root());
    drawn.SetContext({&renderer, nullptr});

    // The first picture is asked for as a texture and then as a sprite, the second the other way
    // round: whichever comes first, both must end up sharing one texture.
    const auto texture = drawn.Load<Texture2D>("Style_WallPaper/Style1_WallPaper");
    const auto sprite = drawn.Load<Sprite>("Style_WallPaper/Style1_WallPaper");
    const auto spriteFirst = drawn.Load<Sprite>("Style_WallPaper/Style2_WallPaper");
    const auto textureSecond = drawn.Load<Texture2D>("Style_WallPaper/Style2_WallPaper");
    ASSERT_TRUE(texture && sprite && spriteFirst && textureSecond);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->frame.texture, texture->id);
    EXPECT_EQ(spriteFirst->texture, textureSecond);
    EXPECT_EQ(renderer.LiveTextures(), 2u) << "one texture per file";
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(sprite->name, "Style1_WallPaper");
    EXPECT_EQ(spriteFirst->Width(), 8);
    EXPECT_EQ(drawn.Load<Sprite>("Style_WallPaper/Style1_WallPaper"), sprite);
}

TEST_F(ResourcesTest, ClipsGoToTheAudioBackendWhichRefusesWhatItCannotOpen) {
    // Not a playable clip, but enough for the null backend, which hands out an id for it.
    content.Put("Audio/click.wav", "RIFF....WAVE");
    NullAudio audio;
    resources.SetContext({nullptr, &audio});
    const auto clip = resources.Load<AudioClip>("Audio/click");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->id);
    EXPECT_EQ(clip->file, content.Root() / "Audio/click.wav");
    // There is no such file, so the result is null rather than an exception.
    EXPECT_EQ(resources.Load<AudioClip>("Audio/none"), nullptr);
}

TEST_F(ResourcesTest, KeyAssetsResolveThroughTheResources) {
    content.Put("keys/AESKey.keypair", "# default\nkey=0123456789abcdef\niv=fedcba9876543210\n");
    content.Put("keys/DESKey.keypair", "key=only a key\n");
    // The resolver knows nothing of files: it asks this function by name and turns a null answer
    // into KeyAssetNotFound.
    const ResourceKeyAssetResolver resolver(
        [this](std::string_view name) { return resources.Load<KeyPair>(name); });

    const KeyPair pair = resolver.Resolve("AESKey");
    EXPECT_EQ(pair.key, "0123456789abcdef");
    EXPECT_EQ(pair.iv, "fedcba9876543210");
    EXPECT_THROW(resolver.Resolve("NoKey"), KPlugin::Security::KeyAssetNotFound);
    // The file lacks its iv line. Callers of the resolver get a FormatError here, while a
    // malformed document loaded directly gives a ResourceError.
    EXPECT_THROW(resolver.Resolve("DESKey"), KPlugin::Security::FormatError)
        << "the foundation's own failure";
}

// The game, the tests and the tools run from the build tree and must find what the build packaged.
TEST(PackagedContentTest, TheBuildsContentFolderHoldsTheGamesDocuments) {
    // Works on the shared instance and the packaged folder instead of the scratch one, so the
    // content has to be built before this test can pass.
    Resources& shared = Resources::Shared();
    for (const char* name :
         {"Data", "ClientConfig", "zh/ZuvoText", "en/ScriptText", "WordFilter"}) {
        EXPECT_TRUE(shared.Load<TextAsset>(name)) << name << " under " << shared.Root();
    }
    const auto data = shared.Load<JsonAsset>("Data");
    ASSERT_TRUE(data);
    // Checks one known section, to show that the document was parsed and not merely found.
    EXPECT_TRUE((*data->root)["Level"]->IsObject());
    EXPECT_TRUE(shared.Load<KeyPair>("AESKey"));
    EXPECT_TRUE(shared.Load<KeyPair>("DESKey"));
}

}  // namespace
}  // namespace Engine
