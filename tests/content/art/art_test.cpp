/*
 * Writes small drawings, rigs and settings into a temporary folder and checks what the content
 * build makes of them. Some tests render a rig's frames directly and look at single pixels; others
 * run the whole build and read the assets, the index and the faults it reports. The fixture lays
 * down a working set of sources, and a test overwrites or adds files before it renders or builds,
 * since both read the folder anew. The last test packs a sheet from images in memory.
 */
#include "content/art/art_step.h"
#include "content/art/rig.h"
#include "content/art/rig_animators.h"
#include "content/art/sheet.h"
#include "content/build.h"
#include "content/disk.h"
#include "engine/graphics/image.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ferrowick::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Colours hold alpha in the top byte, then red, green and blue, so a pixel of 0 is fully
// transparent.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// A red arm, 8 long, that points right from a pivot in the middle of a 40 by 40 picture.
class ContentArt : public testing::Test {
protected:
    ContentArt() {
        write("art/style.css", ".red { fill: #F00; } .blue { fill: #00F; }");
        write("art/pictures.yaml", "{whole: [big*], sheets: {battle: {pictures: ['*']}}}");
        write("rigs/_pieces.svg", R"(<svg><rect id="arm" part="arm" y="-2" width="8" height="4" class="red"/></svg>)");
        write("rigs/doll.svg", R"svg(<svg viewBox="0 0 40 40"><use href="_pieces.svg#arm" transform="translate(20 20)"/>
            <rect only="hatted" width="4" height="4" class="red"/></svg>)svg");
        // Two frames in 0.5 seconds last 0.25 each, with the arm at 0 and then at 90 degrees. The
        // doll has no wing, and a body that moves one is still no fault.
        write("rigs/bodies.yaml", "waver: {wave: {frames: 2, seconds: 0.5, arm: {turn: [0, 90]}, wing: {y: 3}}}");
        // The order matters to framesOf(): the doll is rig 0 and the lord rig 1.
        write("rigs/dolls.yaml", "doll: {body: waver}\nlord: {extends: doll, variant: hatted, recolour: {red: blue}}");
    }

    void write(const std::string& path, std::string_view text) { folder_.write("content/" + path, text); }
    // A missing asset reads as empty text, so a search for something in it fails like any other
    // mismatch.
    std::string asset(const std::string& path) { return readFile(folder_.path() / "assets" / path).value_or(""); }

    // Calls within one test share the cache folder, so a second build runs only the jobs whose
    // sources have changed.
    BuildReport compile() {
        return build({folder_.path() / "content", folder_.path() / "assets", folder_.path() / "cache"},
                     {{{"art", planArt, "art"}, {"animators", planRigAnimators, "art"}}});
    }

    Frames framesOf(std::size_t rig) {
        const Sources sources(folder_.path() / "content");
        return Rig::readAll(sources).at(rig).reels().front().render(1);
    }

    static std::uint32_t pixel(const Frame& frame, int x, int y) {
        const Cutout& picture = frame.picture;
        const Box box = picture.box();
        // The frame keeps only a box of the picture, while x and y count from the corner of the
        // whole picture. If joining the pixel to the box leaves the box unchanged, the pixel lies
        // inside and is read relative to the box's corner; outside it counts as transparent.
        return box.united({x, y, 1, 1}) == box ? picture.image.row(y - box.y)[x - box.x] : 0;
    }

    test::TemporaryFolder folder_;
};

TEST_F(ContentArt, APartTurnsClockwiseAboutItsPivot) {
    const Frames frames = framesOf(0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "doll_wave_1.png");
    // The arm lies from 20 to 28 across. A quarter turn clockwise about 20, 20 points it
    // downwards, so the red at 26, 20 moves to 20, 26.
    EXPECT_EQ(pixel(frames[0], 26, 20), kRed);
    EXPECT_EQ(pixel(frames[1], 26, 20), 0u);
    EXPECT_EQ(pixel(frames[1], 20, 26), kRed);
    // The arm covers 20 to 28 by 18 to 22, and a margin of one pixel on every side gives a box at
    // 19, 17 that is 10 wide and 6 high.
    EXPECT_EQ(frames[0].picture.box(), (Box{19, 17, 10, 6}));
}

TEST_F(ContentArt, ACopyOfALocalPieceTurnsAboutItsOwnPlace) {
    // The place comes from x and y here instead of a transform. A turn about the picture's corner
    // would take 26, 20 to -20, 26, out of the picture.
    write("rigs/doll.svg",
          R"(<svg viewBox="0 0 40 40"><defs><rect id="a" y="-2" width="8" height="4" class="red"/></defs>
        <use href="#a" part="arm" x="20" y="20"/></svg>)");
    EXPECT_EQ(pixel(framesOf(0)[1], 20, 26), kRed);
}

TEST_F(ContentArt, AVariantAddsPartsAndSwapsColours) {
    EXPECT_EQ(pixel(framesOf(0)[0], 1, 1), 0u);
    // The recolouring reaches both the variant's own rectangle and the arm that comes from the
    // shared pieces.
    EXPECT_EQ(pixel(framesOf(1)[0], 1, 1), kBlue);
    EXPECT_EQ(pixel(framesOf(1)[0], 26, 20), kBlue);
}

TEST_F(ContentArt, PicturesAndAnimationsAreDeclaredAndFollowTheirPieces) {
    write("art/big.svg", R"(<svg width="9" height="7"/>)");
    write("art/hud/dot.svg", R"(<svg width="9" height="7"/>)");
    const BuildReport report = compile();
    ASSERT_TRUE(report.faults.empty());
    EXPECT_TRUE(report.index.find(Kind::File, "big.png"));
    EXPECT_TRUE(report.index.find(Kind::Frame, "hud/dot.png"));
    EXPECT_EQ(report.index.find(Kind::Animation, "lord_wave")->detail, "0.5");
    EXPECT_THAT(asset("sheets/battle.xml"), HasSubstr("<delay>0.25</delay>"));

    const std::string before = asset("sheets/battle_0.png");
    // The pieces file is reached only through a reference in the doll's drawing, yet changing it
    // must renew the sheet. The whole picture does not use it, so its job does not run again.
    write("rigs/_pieces.svg", R"(<svg><rect id="arm" part="arm" width="12" height="4"/></svg>)");
    EXPECT_THAT(compile().jobsRun, ElementsAre("sheets/battle"));
    EXPECT_NE(asset("sheets/battle_0.png"), before);
}

TEST_F(ContentArt, APictureWithoutTransparencyIsDitheredToSixteenBitColour) {
    write("art/big_sky.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#686868"/></svg>)");
    write("art/big_cloud.svg", R"(<svg width="8" height="8"><circle cx="4" cy="4" r="3" fill="#686868"/></svg>)");
    ASSERT_TRUE(compile().faults.empty());
    const engine::Image sky = engine::decodePng((folder_.path() / "assets" / "big_sky.png").string());
    const engine::Image cloud = engine::decodePng((folder_.path() / "assets" / "big_cloud.png").string());
    ASSERT_TRUE(sky.opaque);
    EXPECT_FALSE(cloud.opaque);

    // 104 lies between levels: truncated, it would be 99 in red and blue; dithered, the levels mix to it.
    constexpr int kGrey = 0x68;
    constexpr std::array kBits{5, 6, 5};
    for (std::size_t channel = 0; channel < kBits.size(); ++channel) {
        SCOPED_TRACE(channel);
        const int bits = kBits[channel];
        double sum = 0;
        for (std::size_t at = channel; at < sky.rgba.size(); at += engine::Image::kChannels) {
            const int value = sky.rgba[at];
            const int level = value >> (8 - bits);
            // A stored value must be a level widened to 8 bits by repeating its top bits. For red,
            // level 13 of 5 bits gives 13 << 3 | 13 >> 2 = 107, and level 12 gives 99.
            EXPECT_EQ(value, level << (8 - bits) | level >> (2 * bits - 8));
            sum += value;
        }
        // Red and blue can only come near 104 on average by mixing 99 and 107; either level alone
        // would miss by more than 1.
        EXPECT_NEAR(sum / (sky.rgba.size() / engine::Image::kChannels), kGrey, 1);
    }
}

TEST_F(ContentArt, AnArmatureCountsUpwardsFromItsBones) {
    write("rigs/dolls.yaml", "doll: {body: waver, armature: true}");
    ASSERT_TRUE(compile().faults.empty());
    const std::string skeleton = asset("res/enemy/boss_ske.json");
    // SVG measures y downwards and the armature upwards, so the arm's pivot at 20, 20 becomes 20,
    // -20.
    EXPECT_THAT(skeleton, testing::ContainsRegex(R"("parent":"all_0","x":20(\.0)?,"y":-20)"));
    EXPECT_THAT(skeleton, HasSubstr(R"("x":-0.5,"y":-2.5)"));
}

TEST_F(ContentArt, AnAnimatorTriggersOnTheFrameOfTheHit) {
    write("rigs/animators.yaml", "greeter: {states: {attack: {play: wave}}}");
    // Frames count from 0, so a hit on frame 1 comes after one frame of 0.25 seconds.
    write("rigs/dolls.yaml", "doll: {body: waver, animator: greeter, poses: {wave: {hit: 1}}}");
    ASSERT_TRUE(compile().faults.empty());
    EXPECT_THAT(asset("animators/doll.json"), HasSubstr(R"("animate":"doll_wave")"));
    EXPECT_THAT(asset("animators/doll.json"), HasSubstr(R"("triggerTime":0.25)"));
}

TEST_F(ContentArt, FaultsNameTheirFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    for (const Case& bad : {
             Case{"rigs/more.yaml", "a: {picture: doll.svg,\n body: wavre}", "wavre"},
             Case{"rigs/more.yaml", "a: {picture: doll.svg, poses: {play: {\n leg: {x: 1}}}}", "leg"},
             Case{"rigs/more.yaml", "a: {picture: doll.svg, poses: {play: {frames: 2,\n hit: 2}}}", "no such frame"},
             Case{"rigs/more.yaml", "a: {body: waver,\n picture: none.svg}", "none.svg"},
             Case{"art/bad.svg", "<svg width='1' height='1'>\n<use href='_none.svg#x'/></svg>", "_none.svg#x"},
             Case{"art/bad.svg", "<svg>\n<g></svg>", "well-formed"},
         }) {
        SCOPED_TRACE(bad.text);
        write(bad.file, bad.text);
        const BuildReport report = compile();
        // The file goes before the next case, which may use another name and would otherwise
        // report this fault as well as its own.
        std::filesystem::remove(folder_.path() / "content" / bad.file);
        ASSERT_EQ(report.faults.size(), 1u);
        EXPECT_EQ(report.faults[0].where, (Location{bad.file, 2}));
        EXPECT_THAT(report.faults[0].message, HasSubstr(bad.message));
    }
}

TEST(ContentSheet, EqualFramesSharePixelsAndTheRestSpillsOver) {
    const auto square = [](std::uint32_t colour) {
        Image image(6, 6);
        std::ranges::fill(image.pixels, colour);
        return untrimmed(image);
    };
    // A square of 6 takes 8 with a margin of one pixel on each side, so a page of 10 holds one and
    // a page of 7 holds none, which throws. The two red squares share one place, which leaves two
    // pages.
    const std::vector<Page> pages = pack({{"a", square(kRed)}, {"b", square(kBlue)}, {"c", square(kRed)}}, {}, 10);
    ASSERT_EQ(pages.size(), 2u);
    // The order of the pages is left open; the red one is known by its two slots.
    const Page& red = pages[pages[0].slots.size() == 2 ? 0 : 1];
    ASSERT_EQ(red.slots.size(), 2u);
    EXPECT_THAT(red.slots[1].numbers, ElementsAre(1, 1, 6, 6, 0, 0, 6, 6));
    // Even the margin is red: it repeats the edge of the square and is not left transparent.
    EXPECT_THAT(red.image.pixels, testing::Each(kRed));
    EXPECT_THROW(pack({{"a", square(kRed)}}, {}, 7), SourceError);
}

} // namespace
} // namespace ferrowick::content
