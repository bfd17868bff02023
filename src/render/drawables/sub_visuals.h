#pragma once

#include <string>

#include "core/ecs/component.h"
#include "engine/effects/particle_emitter.h"
#include "render/animation/pause_state.h"
#include "render/drawables/node_contents.h"

namespace ferrowick {

/// A node that rides on an object's main drawable, such as a status mark. Its values are local to that drawable.
///
/// The node exists, and is kept alive, exactly while the component is attached. Its parent is fixed then: attached
/// before any drawable, it never shows. Setters store their value, and apply it too once there is a node.
class RidingNode {
public:
    READONLY_PROPERTY(bool, IsFlipped);
    READONLY_PROPERTY(Vec2, Position, 0.0f);
    READONLY_PROPERTY(float, Rotation);
    /// Texts and particles start at scale 0 and opacity 0, so their data must give both.
    READONLY_PROPERTY(Vec2, Scale, 0.0f);
    READONLY_PROPERTY(int, Opacity);
    READONLY_PROPERTY(Vec2, AnchorPoint, 0.5f);

    void setIsFlipped(bool isFlipped) { change(IsFlipped_, isFlipped); }
    void setPosition(Vec2 position) { change(Position_, position); }
    void setRotation(float degrees) { change(Rotation_, degrees); }
    void setScale(Vec2 scale) { change(Scale_, scale); }
    void setOpacity(int opacity) { change(Opacity_, opacity); }
    void setAnchorPoint(Vec2 anchor) { change(AnchorPoint_, anchor); }

protected:
    ~RidingNode() = default;

    engine::Node* getNode() const { return node_; }
    bool show(GameObject& object);
    void hide();

    virtual engine::Ref<engine::Node> makeNode() = 0;
    /// Hands the values above to the node.
    virtual void place() const;

private:
    template <class T>
    void change(T& setting, T value) {
        setting = value;
        if (node_)
            place();
    }

    engine::Ref<engine::Node> node_;
};

/// The base of the components that add one engine node of the class `NodeType` to an object's picture.
template <class Derived, ComponentType kTypeNumber, class NodeType>
class SubVisual : public Component<Derived, kTypeNumber>, public RidingNode {
protected:
    NodeType* node() const { return static_cast<NodeType*>(getNode()); }

    void place() const override {
        RidingNode::place();
        if constexpr (requires { node()->setFlippedX(true); })
            node()->setFlippedX(IsFlipped_);
    }

private:
    bool onAttach(const GameObjectPtr& object) final { return show(*object); }

    bool onDetach(const GameObjectPtr& /*object*/) final {
        hide();
        return true;
    }
};

/// An extra picture, which may loop a frame animation.
class SubSpriteComp final : public SubVisual<SubSpriteComp, ComponentType::SubSprite, engine::Sprite>,
                            public PictureContent,
                            public PauseState {
public:
    SubSpriteComp();

    /// The animation starts at attach, and whenever its name is set.
    PROPERTY(bool, IsAutoRunAnim, true);
    READONLY_PROPERTY(std::string, AnimName);
    DATA_FIELDS(IsFrameCached, TextureName, IsAutoRunAnim, AnimName, IsBlendAdd, IsFlipped, Position, Rotation, Scale,
                Opacity, AnchorPoint);

    void setAnimName(std::string name);
    engine::Sprite* getSprite() const override { return node(); }

    /// Loops the animation from its beginning, whoever has paused it.
    void runAnim();
    /// The game's pause passes true, and its resume leaves a pause of anyone else in place.
    void pauseAnim(bool byPauseGame);
    void resumAnim(bool byPauseGame);

private:
    engine::Ref<engine::Node> makeNode() override;
};

/// An extra text in a TrueType font.
class SubTextComp final : public SubVisual<SubTextComp, ComponentType::SubText, engine::Label>, public TextContent {
public:
    DATA_FIELDS(IsFlipped, Position, Rotation, Scale, Opacity, AnchorPoint, String, FontSize, FontName, Color3B);

    engine::Label* getText() const override { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return makeLabel(); }
};

/// An extra text in a bitmap font.
class SubBMTextComp final : public SubVisual<SubBMTextComp, ComponentType::SubBMText, engine::BitmapLabel>,
                            public BitmapTextContent {
public:
    DATA_FIELDS(IsFlipped, Position, Rotation, Scale, Opacity, AnchorPoint, String, FntFile);

    engine::BitmapLabel* getTextBM() const override { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return makeLabel(); }
};

/// An extra particle emitter, whose particles stay where they were born. It is never mirrored, and scales by x alone.
class SubParticleComp final : public SubVisual<SubParticleComp, ComponentType::SubParticle, engine::ParticleEmitter> {
public:
    READONLY_PROPERTY(std::string, FileUrl);
    DATA_FIELDS(FileUrl, IsFlipped, Position, Rotation, Scale, Opacity);

    /// An empty name is ignored.
    void setFileUrl(std::string file);
    /// Prefab data may give a flip, but an emitter has none to take, so `getIsFlipped` stays false.
    void setIsFlipped(bool /*isFlipped*/) {}
    engine::ParticleEmitter* getEmitter() const { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return engine::makeRef<engine::ParticleEmitter>(FileUrl_); }
    void place() const override;
};

} // namespace ferrowick
