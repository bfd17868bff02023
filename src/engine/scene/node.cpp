/*
 * Keeps the tree of a scene: parents own their children through `Ref`, and a child points back
 * without owning. Entering and leaving a running tree passes down to the children and decides
 * whether the scheduler knows a node. Child order and the local transform are worked out late:
 * changes only mark them stale, and the next reader restores them. Drawing walks the tree with a
 * state that each node combines with its own and hands on.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/graphics/renderer.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

constexpr float kByteToFraction = 1.0f / 255;

// Each call gives a larger number, so among siblings of equal local z the latest arrival sorts
// last.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // A child that something else still holds outlives this node and must not point back at it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    std::exchange(children_, {}).clear();
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZ) {
    if (!child)
        return;
    // The former parent's list may hold the last reference, which `detach` drops. Actions survive
    // the move, as only `removeFromParent` stops them.
    Ref<Node> owner = child;
    child->detach();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    // An ordered list stays ordered if the new z is not below the last one: after a 0, adding 0 or
    // 5 needs no sort, adding -1 does.
    orderStale_ |= !children_.empty() && children_.back()->localZ_ > localZ;
    child->placeInParent_ = static_cast<std::uint32_t>(children_.size());
    children_.push_back(owner);
    if (running_)
        child->enter();
}

// The node may be removing itself from its own action or update, so the scheduler keeps it alive
// until the stage releases removed nodes at the end of the frame.
void Node::removeFromParent() {
    if (!parent_)
        return;
    Ref<Node> self = this;
    detach();
    stopSubtreeActions();
    scheduler().keepUntilFrameEnd(std::move(self));
}

void Node::removeAllChildren() {
    // Walks a copy, as each removal changes the list; the parent check passes over a child that a
    // callback has already moved.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->removeFromParent();
    }
}

// The caller must hold a reference, since the list may drop the last one here. `exit` comes first,
// so `onExit` still sees the parent; if that callback has itself detached the node, nothing is
// left to do.
void Node::detach() {
    exit();
    Node* const former = std::exchange(parent_, nullptr);
    if (!former)
        return;
    // The last child fills the gap, so that a battle's layer of thousands neither searches nor moves every later child
    // up a place for each that leaves. The order is local z and arrival, which the sort before any reading restores.
    auto& siblings = former->children_;
    // Taking B out of A, B, C, D leaves A, D, C with D in B's place; taking out D leaves the order
    // intact.
    if (Ref<Node>& last = siblings.back(); last.get() != this) {
        last->placeInParent_ = placeInParent_;
        std::swap(siblings[placeInParent_], last);
        former->orderStale_ = true;
    }
    siblings.pop_back();
}

void Node::stopSubtreeActions() {
    stopAllActions();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->stopSubtreeActions();
}

void Node::enter() {
    if (running_)
        return;
    // Set before the children are walked, so that a child added by a callback enters through
    // `addChild`. If a callback takes this node out again, the remaining children and `onEnter`
    // are skipped.
    running_ = true;
    scheduleIfNeeded();
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this)
            child->enter();
    }
    if (running_)
        onEnter();
}

void Node::exit() {
    if (!running_)
        return;
    running_ = false;
    scheduler().remove(*this);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
    onExit();
}

// The result is the live list: adding or removing children while looping over it invalidates the
// loop, hence the copies elsewhere.
const std::vector<Ref<Node>>& Node::children() const {
    if (orderStale_)
        sortChildren();
    return children_;
}

void Node::sortChildren() const {
    orderStale_ = false;
    const auto before = [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::tie(a->localZ_, a->arrival_) < std::tie(b->localZ_, b->arrival_);
    };
    std::sort(children_.begin(), children_.end(), before);
    // `detach` finds a node by its place, so the places must follow every sort.
    for (std::size_t place = 0; place < children_.size(); ++place)
        children_[place]->placeInParent_ = static_cast<std::uint32_t>(place);
}

Node* Node::childByName(std::string_view name) const {
    for (const auto& child : children()) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children()) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    shapeStale_ = true;
}

Vec2 Node::anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::setIgnoresAnchor(bool ignores) {
    ignoresAnchor_ = ignores;
    shapeStale_ = true;
}

void Node::setContentSize(Size size) {
    if (size == contentSize_)
        return;
    contentSize_ = size;
    shapeStale_ = true;
    onContentSizeChanged();
}

void Node::setScale(Vec2 scale) {
    shapeStale_ |= scale != scale_;
    scale_ = scale;
}

void Node::setRotation(float degrees) {
    shapeStale_ |= degrees != rotation_;
    rotation_ = degrees;
}

// Caches rotation, scale and anchor but not position, so moving a node costs no rebuild. With size
// 100x50, anchor (0.5, 0.5), scale 2 and position (300, 200), the pivot (50, 25) scales to (100,
// 50) and the origin lands at (200, 150). Ignoring the anchor adds the unscaled pivot back, giving
// (250, 175).
Affine Node::toParentTransform() const {
    if (shapeStale_) {
        shapeStale_ = false;
        const Vec2 pivot = anchorInPoints();
        shape_ = Affine::from(ignoresAnchor_ ? pivot : Vec2{0, 0}, rotation_, scale_);
        shape_.origin -= shape_.applyToDirection(pivot);
    }
    Affine transform = shape_;
    transform.origin += position_;
    if (parent_ && parent_->offsetsChildren_)
        transform.origin += parent_->childOffset(*this);
    return transform;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const { return toWorldTransform().apply(local); }

Vec2 Node::toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }

Rect Node::contentRect() const { return {0, 0, contentSize_.width, contentSize_.height}; }

Rect Node::boundingBox() const { return toParentTransform().bounds(contentRect()); }

Rect Node::worldBoundingBox() const { return toWorldTransform().bounds(contentRect()); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setLocalZ(int z) {
    if (z == localZ_)
        return;
    localZ_ = z;
    // A new arrival number puts the node after siblings that already have this z.
    arrival_ = nextArrival();
    if (parent_)
        parent_->orderStale_ = true;
}

// Zero means "as the parent", so a node below one with 5 cannot ask for 0.
float Node::effectiveGlobalZ() const { return globalZ_ == 0 && parent_ ? parent_->effectiveGlobalZ() : globalZ_; }

void Node::setCameraMask(unsigned mask) {
    cameraMask_ = mask;
    for (const auto& child : children_)
        child->setCameraMask(mask);
}

void Node::run(Action action, int tag) {
    actions_.start(std::move(action), tag, scheduler().pass());
    scheduler().noteActionsChanged(*this);
    scheduleIfNeeded();
}

void Node::stopActions(int tag) {
    actions_.stop(tag);
    scheduler().noteActionsStopped(*this);
}

bool Node::replay(int tag, const Animate& animate) {
    if (!actions_.replay(tag, animate, scheduler().pass()))
        return false;
    scheduler().noteActionsChanged(*this);
    scheduleIfNeeded();
    return true;
}

void Node::stopAllActions() {
    actionsPaused_ = false;
    actions_.stopAll();
    scheduler().noteActionsStopped(*this);
}

void Node::setUpdateEnabled(bool enabled) {
    updateEnabled_ = enabled;
    scheduler().noteUpdateFlags(*this);
    scheduleIfNeeded();
}

// A node that is not running keeps its actions and update flag, and is scheduled when it enters.
void Node::scheduleIfNeeded() {
    if (running_ && (updateEnabled_ || !actions_.empty()))
        scheduler().add(*this);
}

void Node::pauseActions() {
    scheduler().noteActionsPausing(*this);
    actionsPaused_ = true;
}

void Node::wakeActions() {
    // While they are being advanced, the scheduler looks at what is due once they are done.
    if (!actions_.advancing())
        scheduler().noteActionsChanged(*this);
    actions_.wake();
}

void Node::pause() {
    scheduler().noteActionsPausing(*this);
    actionsPaused_ = updatePaused_ = true;
    scheduler().noteUpdateFlags(*this);
}

void Node::resume() {
    actionsPaused_ = updatePaused_ = false;
    scheduler().noteUpdateFlags(*this);
}

void Node::visit(Renderer& renderer, const DrawState& parentState) const {
    if (!visible_)
        return;
    const Vec4 ownTint = Vec4{color_.r, color_.g, color_.b, opacity_} * kByteToFraction;
    const DrawState state{parentState.toWorld * toParentTransform(), parentState.tint * ownTint,
                          globalZ_ != 0 ? globalZ_ : parentState.globalZ, parentState.clip};
    // The mask governs this node's own drawing only; its children are still visited and test their
    // own.
    const bool seen = (cameraMask_ & renderer.cameraFlag()) != 0;
    if (children_.empty()) {
        if (seen)
            draw(renderer, state);
        return;
    }

    DrawState inherited = state;
    // Without cascading, children still get the tint from above, just not this node's share. With
    // 0.5 from above and an own opacity of 0.5, they get 0.25 when it cascades and 0.5 when not.
    inherited.tint = Vec4{Vec3(cascadesColor_ ? state.tint : parentState.tint),
                          cascadesOpacity_ ? state.tint.a : parentState.tint.a};
    if (clipsChildren_)
        inherited.clip = renderer.addClip(state, contentRect());

    const auto& ordered = children();
    auto child = ordered.begin();
    // Children with negative z are drawn behind this node, the rest in front.
    for (; child != ordered.end() && (*child)->localZ_ < 0; ++child)
        (*child)->visit(renderer, inherited);
    if (seen)
        draw(renderer, state);
    for (; child != ordered.end(); ++child)
        (*child)->visit(renderer, inherited);
}

void Node::update(float) {}
void Node::onEnter() {}
void Node::onExit() {}
void Node::onContentSizeChanged() {}
void Node::draw(Renderer&, const DrawState&) const {}

// Asked only when the parent has `offsetsChildren_` set, so an override has no effect without it.
Vec2 Node::childOffset(const Node&) const { return {0, 0}; }

} // namespace engine
