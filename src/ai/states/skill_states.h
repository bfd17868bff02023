#pragma once

#include "ai/state_logic.h"

#include <memory>

// The states that use the skill which the AI system has taken up for the unit. They ask for it while it has a charge
// and is not channelling, let go of it when it is spent or the state is left, and report that as "isSkillReady".

namespace ferrowick {

class SkillComp;

/// What the three skill states share.
class SkillState : public IStateLogic {
public:
    void onEnter() override;
    void onExit() override { releaseSkill(); }

protected:
    /// The skill that was in use on entry, for as long as the AI holds it; otherwise null.
    const SkillComp* heldSkill() const;
    void releaseSkill() const;

    /// Aims the skill at the AI's target and asks for its use.
    void activate(bool facesTarget) const;

private:
    std::shared_ptr<SkillComp> skill_;
};

/// Uses the skill on the target, and reports "time".
class AIActiveSkill final : public SkillState {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
};

/// A skill state that performs a deed again and again while its skill channels, each a moment after a gesture.
class ChannellingState : public SkillState {
public:
    void onEnter() override;
    void update(float dt) override;

protected:
    ChannellingState(float firstDelay, float interval) : firstDelay_(firstDelay), interval_(interval) {}

private:
    /// Runs while the skill is ready, and ends in `activate`.
    virtual void begin() = 0;

    /// Whether a deed is possible now. If not, it is asked again in the next step.
    virtual bool prepareDeed() { return true; }
    virtual void performDeed() = 0;

    void channel(float dt);

    float firstDelay_;
    float interval_;
    float timeToGesture_ = 0;
    std::optional<float> timeToDeed_;
};

/// Makes one random ally after another bigger, stronger and tougher, for good.
class AIGrowAlly final : public ChannellingState {
public:
    AIGrowAlly();

private:
    void begin() override;
    bool prepareDeed() override;
    void performDeed() override { growAlly(); }
    void growAlly();

    GameObjectPtr ally_;
};

/// Flies to a spot above the far end of the field and drops rock monsters from there.
class AIThrowRock final : public ChannellingState {
public:
    AIThrowRock();
    void onEnter() override;

private:
    void begin() override;
    void performDeed() override { throwRock(); }
    void throwRock() const;

    Vec3 spot_{0};
};

} // namespace ferrowick
