#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action_runner.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/draw_state.h"
#include "engine/scene/ref.h"

namespace engine {

class Animate;
class Renderer;

inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

/// One element of the scene graph.
///
/// Space: y is up, rotation is in degrees clockwise, and a child's coordinates start at its
/// parent's lower-left corner. `position` is where the anchor sits in the parent.
///
/// Order: children are drawn by local z, then by arrival; a negative z is behind the parent. A
/// global z other than 0 lifts the node and its subtree out of that order.
///
/// Lifetime: a parent owns its children. While a stage is open, a removed node lives until the end
/// of the frame, so it may remove itself from inside its own handler or action.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;
    static constexpr std::uint8_t kOpaque = 255;

    Node();
    ~Node() override;

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Tree

    /// Takes `child` from any parent it has. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);

    /// Makes a child in place: `auto* icon = add<Sprite>("res/coin.png");`
    template <class T, class... Args>
    T* add(Args&&... args) {
        const auto made = makeRef<T>(std::forward<Args>(args)...);
        addChild(made);
        return made;
    }

    /// Leaves the parent and stops the actions of the whole subtree.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In draw order. Walk a copy if the walk may add, remove or reorder children.
    const std::vector<Ref<Node>>& children() const;
    /// The first direct child of that name or tag, or null.
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;

    template <class T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    /// True while the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Placement

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// Hints that the position is written soon.
    void prefetchPosition() const { __builtin_prefetch(&position_, 1); }

    /// The point that `position` places and that rotation and scale keep still, as a share of the
    /// content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 anchorInPoints() const;
    /// When set, `position` places the lower-left corner, and the anchor is only the pivot.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores);

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2{scale, scale}); }
    void setScaleX(float x) { setScale(Vec2{x, scale_.y}); }
    void setScaleY(float y) { setScale(Vec2{scale_.x, y}); }

    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The content rectangle in the node's own space, in its parent's, and in the world.
    Rect contentRect() const;
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// True when the node and all its ancestors are visible.
    bool isShown() const;

    /// Multiplies what the node draws; its alpha is not used.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether children are tinted (not by default) and faded (by default) along with this node.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    /// Whether children are cut off at the upright bounds of the content rectangle.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    int localZ() const { return localZ_; }
    /// A change puts the node in front of its new equals; the same z again costs nothing.
    void setLocalZ(int z);
    /// Hints that the local z is read soon.
    void prefetchLocalZ() const { __builtin_prefetch(&localZ_); }
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    /// The node's global z or, where that is 0, the nearest ancestor's.
    float effectiveGlobalZ() const;

    /// The flags of the cameras that draw this node; 1 is the scene's own.
    unsigned cameraMask() const { return cameraMask_; }
    /// Sets the mask of the node and of its present subtree.
    void setCameraMask(unsigned mask);

    // Time

    /// Starts an action in the next frame in which the node is running.
    void run(Action action, int tag = kNoTag);
    void stopActions(int tag);
    /// Plays `animate` from its beginning in place of the frame animation that runs under `tag`, as stopping that one
    /// and running the animation with the same callback would, in the next frame in which the node is running. False,
    /// with nothing changed, when no such animation runs; see `ActionRunner::replay`.
    bool replay(int tag, const Animate& animate);
    /// Also lifts a pause of the actions, so that what is run next plays.
    void stopAllActions();
    int actionCount() const { return actions_.count(); }
    bool hasAction(int tag) const { return actions_.has(tag); }
    void pauseActions();
    void resumeActions() { actionsPaused_ = false; }

    /// Has `update` called in every frame in which the node is running.
    void setUpdateEnabled(bool enabled);
    virtual void update(float dt);

    /// Halts or continues the actions and updates of this node, not those of its children.
    void pause();
    void resume();

    // Drawing

    /// Draws the subtree. Changes nothing that can be observed, so it may be done at any time.
    void visit(Renderer& renderer, const DrawState& parentState) const;

protected:
    /// The node has joined the running scene, and its children with it.
    virtual void onEnter();
    /// The node has left the running scene, and its children with it.
    virtual void onExit();
    virtual void onContentSizeChanged();
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer& renderer, const DrawState& state) const;
    /// An extra shift of a child's position, for parents that scroll their children.
    virtual Vec2 childOffset(const Node& child) const;
    void setOffsetsChildren(bool offsets) { offsetsChildren_ = offsets; }
    /// Has the actions show their state again in their next frame, since something that they show has changed.
    void wakeActions();

private:
    friend class Scheduler;
    friend class Stage;

    static constexpr int kUnscheduled = -1;

    void enter();
    void exit();
    void detach();
    void stopSubtreeActions();
    void scheduleIfNeeded();
    void sortChildren() const;

    // What every frame reads comes first, to share cache lines.
    Vec2 position_{0, 0};
    /// The map to the parent's space, short of the position, which changes far more often.
    mutable Affine shape_;
    mutable std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned cameraMask_ = 1;
    Color color_ = kWhite;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    mutable bool shapeStale_ = false;
    mutable bool orderStale_ = false;
    /// Where the node lies in its parent's list of children, so that it can leave a crowded layer without a search.
    /// It lies beside the order, which the sort that renumbers the children reads anyway.
    std::uint32_t placeInParent_ = 0;

    bool ignoresAnchor_ = false;
    bool running_ = false;
    // Read only of nodes that have children.
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = true;
    bool clipsChildren_ = false;
    bool offsetsChildren_ = false;
    Vec2 anchor_{0, 0};
    Size contentSize_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int tag_ = kNoTag;
    // What the scheduler reads of every node that it serves lies together, on as few cache lines as it can.
    int schedulerSlot_ = kUnscheduled;
    bool updateEnabled_ = false;
    bool updatePaused_ = false;
    bool actionsPaused_ = false;
    /// How many of the frame times that the scheduler keeps the actions have counted.
    std::uint8_t timesCounted_ = 0;
    ActionRunner actions_;
    std::string name_;
};

} // namespace engine
