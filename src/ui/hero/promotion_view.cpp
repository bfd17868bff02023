/*
 * Draws a promotion tree as nodes on a canvas, with the root at the top and connectors from each
 * parent down to its children. Grid turns a record's floor and column into a position, and a
 * record's standing decides how its connector looks and whether its node has rays. Each call
 * clears the canvas and builds everything anew, so a changed standing shows after the next call.
 */
#include "ui/hero/promotion_view.h"

#include "game/brindor_game.h"
#include "ui/framework/blink.h"
#include "ui/framework/portrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ferrowick {
namespace {

using Standing = PromotionTree::Standing;

constexpr float kColumnWidth = 120;
constexpr float kFloorHeight = 195;

/// A connector rises from above a node's middle: the arrow, a branch across to the parent's column, and the trunk.
constexpr float kArrowAboveNode = 60;
constexpr float kArrowHeight = 50;
constexpr float kBranchHeight = 26;
constexpr float kTrunkHeight = 35;
constexpr float kLineWidth = 15;
constexpr float kPieceWidth = 31;
constexpr Rect kStretchedPatch{{10, 11}, {11, 4}};

// From back to front. Connectors of siblings share a trunk, so the order decides which one is seen
// there: a lit one covers a blinking one, and both cover an unlit one.
enum DrawOrder { kUnlitZ, kNextZ, kLitZ, kNodeZ };

/// Lays the tree out about the middle of the canvas. Column 0 is the middle one.
class Grid {
public:
    Grid(const engine::Node& canvas, const PromotionTree& tree) : root_(canvas.contentRect().center()) {
        int deepest = PromotionTree::kRootFloor;
        for (const PromotionData& record : tree.records())
            deepest = std::max(deepest, record.getFloorIndex());
        // Raises the root by half the tree's height, since floors go downwards. With two floors
        // below the root, the height is 390: the root sits 195 above the middle and the deepest
        // floor 195 below it.
        root_.y += heightOf(deepest) / 2;
    }

    // Column -1 on the first floor below the root lies 120 to the left and 195 down.
    Vec2 placeOf(const PromotionData& record) const {
        return root_ +
               Vec2{kColumnWidth * static_cast<float>(record.getStayIndex()), -heightOf(record.getFloorIndex())};
    }

private:
    static float heightOf(int floor) { return kFloorHeight * static_cast<float>(floor - PromotionTree::kRootFloor); }

    Vec2 root_;
};

void addConnector(engine::Node& canvas, Vec2 node, float parentX, Standing standing) {
    const bool isFilled = standing != Standing::Passed && standing != Standing::Distant;
    auto* connector = canvas.add<engine::Node>();
    connector->setName("Arrow");
    // Next is tested first because it also counts as filled.
    connector->setLocalZ(standing == Standing::Next ? kNextZ : isFilled ? kLitZ : kUnlitZ);
    if (standing == Standing::Next)
        connector->run(blinkForever());

    // `foot` is the middle of the piece's lower edge, as the anchor sets it.
    const auto addStroke = [&](const char* shape, Vec2 foot, Size size) {
        auto* piece =
            connector->add<engine::Sprite>(fmt::format("res/hud/promote_{}{}.png", shape, isFilled ? "_fill" : ""));
        piece->setCentreRect(kStretchedPatch);
        piece->setContentSize(size);
        piece->setAnchor({0.5f, 0});
        piece->setPosition(foot);
    };
    const float arrowFoot = node.y + kArrowAboveNode;
    // The fork lies 60 + 50 = 110 above the node. The trunk adds 35, which ends it at 145, or 50
    // below the middle of a parent one floor up.
    const float fork = arrowFoot + kArrowHeight;
    addStroke("arrow", {node.x, arrowFoot}, {kPieceWidth, kArrowHeight});
    addStroke("trunk", {parentX, fork}, {kPieceWidth, kTrunkHeight});
    // Centred between the two columns. For neighbours it is 120 + 15 = 135 wide, reaching half a
    // line width past each column's middle to close the corners. A child straight below its parent
    // needs no branch.
    if (parentX != node.x)
        addStroke("branch", {(node.x + parentX) / 2, fork}, {std::abs(parentX - node.x) + kLineWidth, kBranchHeight});
}

} // namespace

void drawPromotionTree(engine::Node& canvas, const PromotionTree& tree, const FormTapped& onTapped) {
    canvas.removeAllChildren();
    const Grid grid(canvas, tree);
    int index = 0;
    for (const PromotionData& record : tree.records()) {
        CharacterData* form = BrindorGame::instance().getCharacterData(record.getCharacter());
        // A record whose character is not found gets no node and uses up no index, so the node
        // names stay consecutive.
        if (!form)
            continue;
        const Standing standing = tree.standingOf(record);

        const View node = addPiece(canvas, "promotion_node");
        node->setName(fmt::format("LayoutCharacterPromotion_{}", index++));
        node->setPosition(grid.placeOf(record));
        node->setLocalZ(kNodeZ);
        node.setVisible("Sprite_Rays", standing == Standing::Current);
        node.setVisible("Text_Level", record.getFloorIndex() > PromotionTree::kRootFloor);
        node.setText("Text_Level", fmt::format("LV {}", record.getRequireLevel()));
        showPortrait(node.sprite("Sprite_Avatar"), *form, PortraitMotion::Animated);
        // Captured by copy because the tap comes after this function has returned; `onTapped` and
        // `record` are references that may be gone by then. `form` is copied as a pointer, so the
        // game's record must outlive the node.
        node.onTap({}, UiSound::Click, [=] { onTapped(*form, record, standing); });

        // A record without a parent, such as the root, gets no connector.
        if (const PromotionData* parent = tree.parentOf(record))
            addConnector(canvas, node->position(), grid.placeOf(*parent).x, standing);
    }
}

} // namespace ferrowick
