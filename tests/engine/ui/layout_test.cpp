/*
 * Writes small JSON layouts to a temporary asset folder, loads them, and checks the nodes,
 * captions and timelines that come out. The fixture points the engine at that folder for the
 * length of a test and captures the warnings. Results are remembered between loads, failures
 * included, so a damaged file is reported once, and clearLayouts is needed before a changed file
 * is read again.
 */
#include "engine/ui/layout.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_stage.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class EngineLayout : public WidgetStage {
protected:
    // Runs after the members are made, so realAssets_ has already kept the folder that was set
    // before.
    EngineLayout() { files::setAssetFolder(folder_.path()); }
    // Puts the old folder back before the members go, so the engine does not point at a folder
    // that has been deleted.
    ~EngineLayout() override { files::setAssetFolder(realAssets_); }

    // The size stands for the parent of the root, the whole that percentages at the top level are
    // taken from.
    Layout load(const std::string& name, std::string_view json, Size size = {1000, 500}) {
        folder_.write("layouts/" + name + ".json", json);
        return loadLayout(name, size);
    }

    const std::filesystem::path realAssets_ = files::assetFolder();
    ferrowick::test::TemporaryFolder folder_;
    ferrowick::test::CapturedLog log_;
};

TEST_F(EngineLayout, SharesOfTheParentKeepWidgetsOnItsEdges) {
    const Layout layout = load("Edges", R"({"children": {
        "Panel": {"type": "panel", "pos": [20, "50%+10"], "size": ["100%-40", 100], "children": {
            "Button": {"type": "button", "pos": ["100%-30", "50%"], "enabled": false},
            "Text": {"type": "text", "key": "title_yes", "upper": true}}},
        "Scroll": {"type": "scroll", "size": [100, 100], "inner": ["100%", 400], "children": {
            "Top": {"pos": [0, "100%"]}}}}})",
                               {1625, 750});

    EXPECT_EQ(layout.root->name(), "Scene");
    const auto* button = dynamic_cast<Widget*>(findByPath(*layout.root, "Panel/Button"));
    ASSERT_TRUE(button);
    // The panel starts at (20, 750 / 2 + 10) = (20, 385) and is 1625 - 40 = 1585 wide. The button
    // adds 1585 - 30 = 1555 and 100 / 2 = 50, giving (1575, 435).
    EXPECT_EQ(button->toWorld({0, 0}), Vec2(1575, 435));
    EXPECT_FALSE(button->isEnabled());
    // Shares inside a scroll view are taken from its inner size, so the node sits at 400. The view
    // opens at the top, shifted by 100 - 400 = -300, which puts it at 100.
    EXPECT_EQ(findByPath(*layout.root, "Scroll/Top")->toWorld({0, 0}), Vec2(0, 100));
    // A missing step in the middle of a path gives null for the whole path.
    EXPECT_EQ(findByPath(*layout.root, "Panel/Nothing/Button"), nullptr);
    ASSERT_EQ(layout.captions.size(), 1u);
    EXPECT_EQ(layout.captions[0].key, "title_yes");
    EXPECT_TRUE(layout.captions[0].inCapitals);
}

TEST_F(EngineLayout, ATimelinePlaysOnceFromItsFirstFrame) {
    const Layout layout = load("Banner", R"({"children": {"Banner": {"pos": [300, 100]}},
        "timeline": {"Banner": {"y": [[0.5, 200], [1.5, 0]], "opacity": [[0, 0], [0.5, 255, "back_out"]]}}})");
    const Node& banner = *findByPath(*layout.root, "Banner");
    scene().addChild(layout.root);
    scene().run(layout.timeline.play());
    // Timeline values are added to the layout's position, 100 + 200 = 300. The first key is at 0.5
    // but holds from the start, and run applies it without a step.
    EXPECT_EQ(banner.position(), Vec2(300, 300));
    EXPECT_EQ(banner.opacity(), 0);

    stage_.step(0.4f);
    // At 0.4 of 0.5 seconds the easing has overshot its target, and opacity is held at 255.
    EXPECT_EQ(banner.opacity(), 255);
    stage_.step(0.6f);
    // One second is halfway between the keys at 0.5 and 1.5, so the offset is 100 and y is 200.
    EXPECT_NEAR(banner.position().y, 200, 0.01);
    stage_.step(5);
    EXPECT_EQ(banner.position(), Vec2(300, 100));
}

TEST_F(EngineLayout, ADamagedLayoutGivesOneLineAndDoesNoHarm) {
    const Layout cut = load("Cut", R"({"children": {"A)");
    EXPECT_TRUE(cut.root->children().empty());
    EXPECT_TRUE(loadLayout("Cut", {}).root->children().empty());
    // A node added later to a broken root counts as part of the broken layout too.
    EXPECT_TRUE(isOfBrokenLayout(*cut.root->add<Node>()));
    EXPECT_THAT(log_.warnings(), testing::ElementsAre(testing::HasSubstr("layouts/Cut.json")));

    // Valid JSON with values of the wrong kind does not make the layout broken: both children are
    // still made, even "B" from a bare number.
    const Layout odd =
        load("Odd", R"({"children": {"A": {"type": "text", "pos": {}, "size": [], "outline": 1, "children": 3},
        "B": 7}, "timeline": {"A": {"x": [1, []]}, "C": {"x": []}}})");
    // The timeline has malformed keys and names a node "C" that does not exist; seeking must pass
    // over both.
    odd.timeline.seek(1);
    EXPECT_EQ(odd.root->children().size(), 2u);
    EXPECT_FALSE(isOfBrokenLayout(*odd.root->children().front()));
}

TEST_F(EngineLayout, PiecesFromAMissingFileAreReportedByTheFileAlone) {
    for (const char* piece : {"card", "badge"})
        EXPECT_TRUE(isOfBrokenLayout(*loadLayoutPiece(piece).root));
    EXPECT_THAT(log_.warnings(), testing::ElementsAre(testing::HasSubstr("layouts/pieces.json")));

    // Forgets that the file was missing, so the one written next is read.
    clearLayouts();
    folder_.write("layouts/pieces.json", R"({"card": {"type": "sprite"}})");
    EXPECT_FALSE(isOfBrokenLayout(*loadLayoutPiece("card").root));
    EXPECT_TRUE(isOfBrokenLayout(*loadLayoutPiece("badge").root));
    // The first entry is left from before the file existed. With the file there, the missing piece
    // is named instead.
    EXPECT_THAT(log_.warnings(),
                testing::ElementsAre(testing::HasSubstr("layouts/pieces.json"), testing::HasSubstr("piece badge")));
}

} // namespace
} // namespace engine
