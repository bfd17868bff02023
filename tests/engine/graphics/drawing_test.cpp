/*
 * Renders small scenes offscreen and reads single pixels back, so that blending, batching,
 * clipping, shaders, cameras and texture lifetime are judged by what arrives on the screen. Most
 * tests place sprites cut from generated pictures of plain coloured squares, then ask pixel(),
 * which captures the current scene anew at each call. The draw-call count belongs to the drawing
 * just done, so it is read after the pixels. Coordinates start at the lower left, while pictures
 * and frame rectangles are written from the top.
 */
#include <gmock/gmock.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"
#include "support/captured_log.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSide = 100;
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
uniform mat4 u_projection;
void main() { gl_Position = u_projection * a_position; })";

// Blending rounds, so each channel may be off by 2. Alpha is not compared.
MATCHER_P(Is, expected, fmt::format("is near {}, {}, {}", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}

/// Draws with real GL on a small screen, where a design unit is a pixel.
class EngineDrawing : public ferrowick::test::StageTest {
protected:
    EngineDrawing() : StageTest({DisplayMode::Offscreen, {kSide, kSide}}) {
        // Each square is 10 pixels wide, so the picture is 20 by 20 with red and green on top,
        // blue and white below. Many of the expected colours rest on this layout.
        assets.writePicture("quarters.png", {{kRed, kGreen}, {kBlue, kWhite}}, 10);
    }

    /// Adds a node with its lower-left corner at `corner`.
    template <class T, class... Args>
    T* place(Vec2 corner, Args&&... args) {
        // The scene owns the node; the returned pointer is valid only while the node stays in it.
        T* node = scene->add<T>(std::forward<Args>(args)...);
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return node;
    }

    // Captured rows count from the top, so y = 5 is read from row 94.
    Color pixel(int x, int y) { return stage.capture().at(x, kSide - 1 - y); }

    ferrowick::test::TemporaryAssets assets;
};

TEST_F(EngineDrawing, BlendsTintsAndFadesInOneCall) {
    assets.writePicture("veil.png", {{kRed.withAlpha(128)}}, 10);
    place<ColorLayer>({0, 0}, kBlue)->setContentSize({kSide, 10});
    place<Sprite>({0, 0}, "veil.png");
    place<Sprite>({10, 0}, "veil.png")->setAdditive(true);
    auto* faded = place<Node>({40, 0});
    faded->setOpacity(128);
    faded->setColor(kBlack);
    // The sprite is not anchored by place() and is centred on (40, 0), so the pixel read at (45,
    // 5) lies in its green quarter. Tint and opacity differ here: the parent's opacity of 128
    // reaches the child, but its black does not, or no green would be left.
    faded->add<Sprite>("quarters.png")->setColor(kGreen);

    // Red at alpha 128 over blue keeps 127 of the blue. The additive veil next to it adds its 128
    // and leaves the blue at 255.
    EXPECT_THAT(pixel(5, 5), Is(Color{128, 0, 127}));
    EXPECT_THAT(pixel(15, 5), Is(Color{128, 0, 255}));
    EXPECT_THAT(pixel(45, 5), Is(Color{0, 128, 127}));
    EXPECT_EQ(stage.drawCalls(), 1);
}

TEST_F(EngineDrawing, InterleavedTexturesShareCallsAndKeepTheirOwnPixels) {
    constexpr int kPictures = 20;
    // Neighbouring shades are 10 apart, more than the matcher's tolerance of 2, so a sprite that
    // shows another picture is noticed.
    const auto shade = [](int i) { return Color{static_cast<std::uint8_t>(i * 10), 0, 0}; };
    for (int i = 0; i < kPictures; ++i) {
        assets.writePicture(fmt::format("{}.png", i), {{shade(i)}}, 5);
        place<Sprite>({i * 5, 0}, fmt::format("{}.png", i));
    }
    // Six textures take turns over 600 sprites. If a call could hold only one texture, nearly
    // every sprite would need its own.
    for (int i = 0; i < 600; ++i)
        place<Sprite>({0, 50}, fmt::format("{}.png", i % 6));

    for (int i = 0; i < kPictures; ++i)
        EXPECT_THAT(pixel(i * 5 + 2, 2), Is(shade(i)));
    EXPECT_LE(stage.drawCalls(), 4);
}

TEST_F(EngineDrawing, MoreQuadsThanOneCallHoldsAreAllDrawn) {
    // These fill one call to the last quad, so the green one after them must open a second call
    // and must not be lost.
    for (int i = 0; i < DrawCall::kMaxQuads; ++i)
        place<ColorLayer>({0, 0}, kRed)->setContentSize({1, 1});
    place<ColorLayer>({50, 50}, kGreen)->setContentSize({1, 1});
    EXPECT_THAT(pixel(50, 50), Is(kGreen));
    EXPECT_EQ(stage.drawCalls(), 2);
}

TEST_F(EngineDrawing, TrimmedFramesFlipAndCropWithinTheirFullSize) {
    // The frame cuts 20 by 10 pixels from the picture's top left and sets them 10 below the top of
    // a 40 by 40 whole. It therefore covers y 20 to 30. The texture path is relative to the
    // sheet's own folder.
    assets.write("sheets/a.plist", R"(<plist><dict><key>texture</key><string>../quarters.png</string>
        <key>frames</key><dict><key>top</key><string>0 0 20 10 0 10 40 40</string></dict></dict></plist>)");
    ASSERT_TRUE(loadSpriteSheet("sheets/a.plist"));
    auto* sprite = place<Sprite>({0, 0}, "top");
    EXPECT_EQ(sprite->contentSize(), (Size{40, 40}));
    EXPECT_THAT(pixel(5, 25), Is(kRed));
    EXPECT_THAT(pixel(5, 15), Is(kBlack));

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    // Both flips mirror within the full 40 by 40, not within the trimmed part: x 0 to 20 becomes
    // 20 to 40, and y 20 to 30 becomes 10 to 20.
    EXPECT_THAT(pixel(35, 15), Is(kRed));
    EXPECT_THAT(pixel(25, 15), Is(kGreen));

    place<Sprite>({50, 50}, "quarters.png")->setCrop({10, 0, 10, 10});
    EXPECT_THAT(pixel(55, 55), Is(kGreen));
    // The cropped sprite is only as large as its crop, so nothing of the other quarters may show
    // beside or below it.
    EXPECT_THAT(pixel(45, 55), Is(kBlack));
    EXPECT_THAT(pixel(55, 45), Is(kBlack));
}

TEST_F(EngineDrawing, NineSliceStretchesOnlyItsMiddle) {
    assets.writePicture("frame.png", {{kRed, kGreen, kRed}, {kGreen, kWhite, kGreen}, {kBlue, kBlue, kBlue}}, 10);
    auto* panel = place<Sprite>({0, 0}, "frame.png");
    // The middle starts 12 in and is 6 wide, which leaves 30 - 12 - 6 = 12 on the right. At a
    // width of 90 the middle grows to 66, while both borders keep their pixels.
    panel->setCentreRect({12, 12, 6, 4});
    panel->setContentSize({90, 60});
    EXPECT_THAT(pixel(8, 52), Is(kRed));
    // Plain stretching would show source column 3 here, which is red. The fixed border shows
    // column 11, which is green.
    EXPECT_THAT(pixel(11, 52), Is(kGreen));
    EXPECT_THAT(pixel(78, 11), Is(kWhite));
    EXPECT_THAT(pixel(45, 8), Is(kBlue));
}

TEST_F(EngineDrawing, ProgressRevealsFromTheSideItsFillStartsAt) {
    using Fill = ProgressIndicator::Fill;
    auto* indicator = place<ProgressIndicator>({0, 0}, "quarters.png");
    indicator->setPercent(30);
    // The corners are listed as top left, top right, bottom left, bottom right. At 30 percent a
    // straight fill covers 6 of 20 pixels. A round one sweeps 108 degrees from the top, past one
    // upper corner at 45 but short of the lower one at 135.
    const std::pair<Fill, std::array<Color, 4>> cases[] = {
        {Fill::Rightward, {kRed, kBlack, kBlue, kBlack}},    {Fill::Leftward, {kBlack, kGreen, kBlack, kWhite}},
        {Fill::Upward, {kBlack, kBlack, kBlue, kWhite}},     {Fill::Downward, {kRed, kGreen, kBlack, kBlack}},
        {Fill::Clockwise, {kBlack, kGreen, kBlack, kBlack}}, {Fill::Anticlockwise, {kRed, kBlack, kBlack, kBlack}},
    };
    for (const auto& [fill, corners] : cases) {
        indicator->setFill(fill);
        EXPECT_EQ((std::array{pixel(2, 17), pixel(17, 17), pixel(2, 2), pixel(17, 2)}), corners);
    }
}

TEST_F(EngineDrawing, NestedClipsIntersectAndGlobalZLiftsASubtree) {
    auto* outer = place<Node>({10, 10});
    auto* inner = outer->add<Node>();
    inner->setPosition(20, 0);
    for (Node* panel : {outer, inner}) {
        panel->setContentSize({40, 40});
        panel->setClipsChildren(true);
    }
    // The red layer reaches beyond both panels, so the clips alone decide where it shows. Outer
    // covers x 10 to 50 and inner 30 to 70, both at y 10 to 50, which leaves x 30 to 50.
    inner->add<ColorLayer>(kRed)->setPosition(-30, -30);
    place<ColorLayer>({0, 0}, kBlue);
    EXPECT_THAT(pixel(40, 40), Is(kBlue));

    // The blue layer was added later and hides everything until this lifts outer together with its
    // children, whose clips must go on working.
    outer->setGlobalZ(1);
    EXPECT_THAT(pixel(30, 10), Is(kRed));
    EXPECT_THAT(pixel(49, 49), Is(kRed));
    // Each of these points lies one pixel outside a different edge of the common area.
    for (const auto& [x, y] : {std::pair{29, 10}, {30, 9}, {50, 49}, {49, 50}})
        EXPECT_THAT(pixel(x, y), Is(kBlue));
}

TEST_F(EngineDrawing, StatesOfOneProgramKeepTheirOwnUniforms) {
    assets.write("flat.vsh", kVertexShader);
    assets.write("flat.fsh",
                 "uniform float red; uniform vec2 rest; void main() { gl_FragColor = vec4(red, rest, 1); }");
    const auto shaded = [&](Vec2 corner) {
        auto state = std::make_shared<ShaderState>(loadShader("flat", "flat.vsh", "flat.fsh"));
        place<Sprite>(corner, "quarters.png")->setShader(state);
        return state;
    };
    shaded({0, 0})->set("red", 1);
    // The first two states hold equal values and can share a call, so three sprites need only two.
    shaded({20, 0})->set("red", 1);
    const auto last = shaded({40, 0});
    // This state never sets red, which must then read as 0 and not keep the 1 of the state drawn
    // before; that would give magenta. Setting a uniform the program lacks has no effect.
    last->set("rest", Vec2{0, 1});
    last->set("unknown", 1);

    EXPECT_THAT(pixel(25, 5), Is(kRed));
    EXPECT_THAT(pixel(45, 5), Is(kBlue));
    EXPECT_EQ(stage.drawCalls(), 2);
}

TEST_F(EngineDrawing, RenderTargetHoldsASubtreeWhereItWasOnScreen) {
    auto* parent = place<Node>({50, 70});
    RenderTarget target(visibleSize());
    // The sprite is drawn with its parent's position applied, centred on (50, 70), so it lands in
    // the target where the screen would have shown it.
    stage.drawInto(target, *parent->add<Sprite>("quarters.png"));
    parent->removeFromParent();
    place<ColorLayer>({0, 0}, kWhite);
    // GL stores the target's rows from the bottom up, so the sprite that shows it has to be
    // flipped. Where nothing was drawn the target is transparent and the white layer shows
    // through.
    place<Sprite>({0, 0}, target.texture())->setFlippedY(true);
    EXPECT_THAT(pixel(45, 75), Is(kRed));
    EXPECT_THAT(pixel(45, 65), Is(kBlue));
    EXPECT_THAT(pixel(5, 5), Is(kWhite));
}

TEST_F(EngineDrawing, CameraMovesOnlyTheNodesOfItsMask) {
    constexpr unsigned kField = 2;
    place<Sprite>({500, 0}, "quarters.png")->setCameraMask(kField);
    place<Sprite>({50, 0}, "quarters.png");
    // The camera looks at its centre: on a screen 100 wide, x 550 shows 500 to 600, which brings
    // the far sprite to the left edge. The sprite without the mask stays at 50.
    scene->add<Camera>(kField)->setPositionX(550);
    EXPECT_THAT(pixel(5, 5), Is(kBlue));
    EXPECT_THAT(pixel(55, 15), Is(kRed));
}

TEST_F(EngineDrawing, PicturesOfTheirOwnGoWithTheirLastSpriteWhileSheetsStay) {
    assets.writePicture("sheet.png", {{kGreen}}, 20);
    assets.write("sheet.plist", R"(<plist><dict><key>texture</key><string>sheet.png</string>
        <key>frames</key><dict><key>leaf</key><string>0 0 20 20</string></dict></dict></plist>)");
    ASSERT_TRUE(loadSpriteSheet("sheet.plist"));
    auto* picture = place<Sprite>({0, 0}, "quarters.png");
    auto* leaf = place<Sprite>({50, 50}, "leaf");
    EXPECT_EQ(place<Sprite>({0, 0}, "quarters.png")->frame()->texture, picture->frame()->texture);
    EXPECT_THAT(pixel(55, 55), Is(kGreen));
    // Weak pointers let the test watch the textures without keeping them alive itself.
    const std::weak_ptr<Texture> pictureTexture = picture->frame()->texture;
    const std::weak_ptr<Texture> sheetTexture = leaf->frame()->texture;

    scene->removeAllChildren();
    step();
    // Both sprites that shared the picture are gone, so nothing holds its texture any more. The
    // loaded sheet still holds its own.
    EXPECT_TRUE(pictureTexture.expired());
    EXPECT_FALSE(sheetTexture.expired());

    place<Sprite>({0, 0}, "quarters.png");
    place<Sprite>({50, 50}, "leaf");
    EXPECT_THAT(pixel(5, 5), Is(kBlue));
    EXPECT_THAT(pixel(55, 55), Is(kGreen));
}

TEST_F(EngineDrawing, SixteenBitPicturesAndSheetsReadWhenShownDrawTheirOwnPixels) {
    // Levels of 5-6-5 colour, as the content build dithers opaque pictures to: only a wrong order of channels or
    // a lost bit changes them.
    constexpr Color kOnLevels{206, 101, 49};
    // The deleter frees the surface even when an assertion leaves the test early.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> opaque(
        SDL_CreateRGBSurfaceWithFormat(0, kSide / 2, kSide / 2, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGB(opaque->format, kOnLevels.r, kOnLevels.g, kOnLevels.b));
    // write() makes an empty file only to obtain its path; saving the picture then replaces it.
    ASSERT_EQ(IMG_SavePNG(opaque.get(), assets.write("opaque.png", "").c_str()), 0);
    assets.writePicture("seldom.png", {{kGreen}}, 20);
    assets.write("seldom.plist", R"(<plist><dict><key>texture</key><string>seldom.png</string><key>whenShown</key>
        <true/><key>frames</key><dict><key>leaf</key><string>0 0 20 20</string></dict></dict></plist>)");
    ASSERT_TRUE(loadSpriteSheet("seldom.plist"));

    place<Sprite>({0, 0}, "opaque.png");
    place<Sprite>({60, 60}, "leaf");
    EXPECT_THAT(pixel(10, 10), Is(kOnLevels));
    EXPECT_THAT(pixel(70, 70), Is(kGreen));
}

TEST_F(EngineDrawing, SheetsReadWhenShownGiveTheirPixelsBackWhileUndrawnAndComeBackForTheNextDraw) {
    // Large enough to be decoded on a worker thread.
    constexpr int kSheetSide = 256;
    assets.writePicture("seldom.png", {{kGreen}}, kSheetSide);
    assets.write("seldom.plist", R"(<plist><dict><key>texture</key><string>seldom.png</string><key>whenShown</key>
        <true/><key>frames</key><dict><key>leaf</key><string>0 0 256 256</string></dict></dict></plist>)");
    ASSERT_TRUE(loadSpriteSheet("seldom.plist"));
    // The picture covers -100 to 156 on both axes, so it fills the whole screen. Placing the
    // sprite alone must not upload anything yet.
    auto* leaf = place<Sprite>({-100, -100}, "leaf");
    const Texture& texture = *leaf->frame()->texture;
    EXPECT_FALSE(texture.isUploaded());
    EXPECT_THAT(pixel(50, 50), Is(kGreen));
    EXPECT_TRUE(texture.isUploaded());

    leaf->setVisible(false);
    // Counting from 1 renders one frame fewer than the limit, so the pixels must still be there.
    // The single render after the check completes the count and drops them.
    for (int frame = 1; frame < Texture::kFramesKeptUndrawn; ++frame)
        stage.render();
    EXPECT_TRUE(texture.isUploaded());
    stage.render();
    EXPECT_FALSE(texture.isUploaded());

    leaf->setVisible(true);
    EXPECT_THAT(pixel(50, 50), Is(kGreen));
    // A new sprite starts the decode again before anything draws it.
    leaf->setVisible(false);
    for (int frame = 0; frame < Texture::kFramesKeptUndrawn; ++frame)
        stage.render();
    ASSERT_FALSE(texture.isUploaded());
    place<Sprite>({-100, -100}, "leaf");
    uploadDecodedTexture();
    // Waiting is bounded, so a decode that never ends fails the last check instead of hanging the
    // run. No frame is rendered here, which leaves uploadDecodedTexture() as the only way for the
    // pixels to arrive.
    for (int tries = 0; tries < 1000 && texture.isDecoding(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    uploadDecodedTexture();
    EXPECT_TRUE(texture.isUploaded());
}

TEST_F(EngineDrawing, DamagedFilesAreNamedOnceAndDrawNothing) {
    constexpr int kHeaderOnly = 40;
    // A PNG's signature and header chunk take 33 bytes, so 40 leave the picture's size readable
    // but none of its pixels.
    std::filesystem::resize_file(assets.path() / "quarters.png", kHeaderOnly);
    assets.write("flat.vsh", kVertexShader);
    assets.write("bad.fsh", "void main() { nonsense }");
    assets.write("lost.plist", R"(<plist><dict><key>texture</key><string>lost.png</string>
        <key>frames</key><dict><key>ghost</key><string>0 0 20 10</string></dict></dict></plist>)");
    const ferrowick::test::CapturedLog log;
    // The second round repeats every failure with new nodes and must add no warning.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(place<Sprite>({0, 0}, "absent.png")->frame(), nullptr);
        EXPECT_FALSE(loadSpriteSheet("bad.fsh"));
        EXPECT_EQ(loadShader("bad", "flat.vsh", "bad.fsh"), nullptr);
        place<Sprite>({0, 0}, "quarters.png");
        // The sheet itself is sound and loads. Its missing picture is noticed later, so the frame
        // still gives the sprite its size while nothing is drawn.
        EXPECT_TRUE(loadSpriteSheet("lost.plist"));
        EXPECT_EQ(place<Sprite>({50, 50}, "ghost")->contentSize(), (Size{20, 10}));
        EXPECT_THAT(pixel(5, 5), Is(kBlack));
        EXPECT_THAT(pixel(55, 55), Is(kBlack));
        scene->removeAllChildren();
        step();
    }
    // The shader source appears twice because it was tried as a sheet and as a shader, which are
    // two different messages, not because of the second round.
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("absent.png"), HasSubstr("bad.fsh"), HasSubstr("bad.fsh"),
                                            HasSubstr("quarters.png"), HasSubstr("lost.png")));
}

} // namespace
} // namespace engine
