// The backends that need no device: the canvas fit, the headless renderer and the silent audio.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/NullAudio.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ImageGeometry.h"

namespace Engine {
namespace {

TEST(CanvasFit, LetterboxesThePortraitCanvas) {
    struct Case {
        float width, height, scale, x, y;
    };
    // The smaller of the two ratios wins and the spare room is halved. For 1920x1080 the ratios
    // are 3.56 and 1.125, the canvas becomes 607.5 wide, and (1920 - 607.5) / 2 gives 656.25 on
    // the left.
    const Case cases[] = {
        {540, 960, 1, 0, 0},
        {1080, 1920, 2, 0, 0},
        {1920, 1080, 1.125f, 656.25f, 0},
        {540, 1200, 1, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        CanvasFit fit = CanvasFit::Compute({540, 960}, c.width, c.height);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.offset, (Point{c.x, c.y}));
        // ToCanvas must undo ToOutput, offset included; the far corner shows an error in the scale
        // most clearly.
        Point corner = fit.ToCanvas(fit.ToOutput({540, 960}));
        EXPECT_NEAR(corner.x, 540, 1e-3);
        EXPECT_NEAR(corner.y, 960, 1e-3);
    }
}

// Gives each test a directory of its own, made before it and removed with its contents after it.
// The directory is named after the test without its suite, so tests on this fixture need distinct
// names to stay apart when run at the same time.
class TempDir : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("engine_render_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path Write(const char* name, std::string_view bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the path is returned. Binary mode keeps line-end bytes, such as those in a PNG
        // signature, from being translated.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::filesystem::path dir_;
};

using HeadlessRendererTest = TempDir;

TEST_F(HeadlessRendererTest, CountsWhatAFrameWasGiven) {
    HeadlessRenderer renderer;
    TextureId texture = renderer.CreateTexture(Image(4, 2));
    EXPECT_EQ(renderer.SizeOf(texture), (TextureSize{4, 2}));
    DrawList list;
    SpriteFrame sprite;
    sprite.texture = texture;
    AddImage(list, sprite, {0, 0, 10, 10}, Affine2D::Identity(), Color32::White());
    // A default frame does not carry the texture made above, so this image starts a second command
    // instead of joining the first.
    AddImage(list, SpriteFrame(), {0, 0, 10, 10}, Affine2D::Identity(), Color32::White());

    renderer.BeginFrame(Color32::Black());
    renderer.Submit(list);
    renderer.Submit(list);
    // Each list holds two commands of two triangles, and submitting it twice doubles both: 4
    // commands and 8 triangles.
    EXPECT_EQ(renderer.Stats().drawLists, 2u);
    EXPECT_EQ(renderer.Stats().commands, 4u);
    EXPECT_EQ(renderer.Stats().triangles, 8u);
    EXPECT_THROW(renderer.ReadPixels(), RenderError);
    renderer.EndFrame();
    renderer.BeginFrame(Color32::Black());
    // BeginFrame clears the statistics, while FramesEnded runs on and does not count the frame
    // just opened.
    EXPECT_EQ(renderer.Stats().triangles, 0u);
    EXPECT_EQ(renderer.FramesEnded(), 1u);
}

// The string is built with an explicit length of 29 because it contains zero bytes; from the
// literal alone it would end at the first of them. The refusals cover a file with other contents,
// a path with no file, a destroyed id and an empty image.
TEST_F(HeadlessRendererTest, TakesTheSizeOfAPngFromItsHeaderAndRefusesOtherFiles) {
    // The signature and IHDR chunk of a 300 x 2 picture are all the headless renderer reads.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x02\x08\x06\0\0\0", 29);
    HeadlessRenderer renderer;
    TextureId texture = renderer.LoadTexture(Write("a.png", png));
    EXPECT_EQ(renderer.SizeOf(texture), (TextureSize{300, 2}));
    EXPECT_THROW(renderer.LoadTexture(Write("b.png", "GIF89a, not a PNG at all")), RenderError);
    EXPECT_THROW(renderer.LoadTexture(dir_ / "missing.png"), RenderError);
    renderer.DestroyTexture(texture);
    EXPECT_THROW(renderer.SizeOf(texture), RenderError);
    EXPECT_THROW(renderer.CreateTexture(Image()), RenderError);
}

using NullAudioTest = TempDir;

TEST_F(NullAudioTest, RemembersWhatWouldBeHeard) {
    NullAudio audio;
    ClipId music = audio.LoadClip(Write("music.ogg", "x"));
    ClipId click = audio.LoadClip(Write("click.wav", "x"));
    audio.PlayMusic(music, true);
    // Volumes above 1 are clamped, so 1.5 reads back as 1.
    audio.SetMusicVolume(1.5f);
    audio.PlayEffect(click, 0.5f);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_TRUE(audio.MusicLoops());
    EXPECT_EQ(audio.MusicVolume(), 1);
    EXPECT_EQ(audio.LastEffect(), click);
    EXPECT_EQ(audio.LastEffectVolume(), 0.5f);
    // Unloading the clip that is playing also stops the music.
    audio.UnloadClip(music);
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(NullAudioTest, RefusesMissingFilesAndUnknownClips) {
    NullAudio audio;
    EXPECT_THROW(audio.LoadClip(dir_ / "missing.ogg"), AudioError);
    // A directory exists but is no clip file, so a bare existence check would not be enough here.
    EXPECT_THROW(audio.LoadClip(dir_), AudioError);
    EXPECT_THROW(audio.PlayEffect(ClipId{42}, 1), AudioError);
    EXPECT_THROW(audio.PlayMusic(ClipId{42}, false), AudioError);
    // An effect refused for its unknown id must not be counted as played.
    EXPECT_EQ(audio.EffectsPlayed(), 0u);
}

}  // namespace
}  // namespace Engine
