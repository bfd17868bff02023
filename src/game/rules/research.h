#pragma once

#include <ctime>
#include <vector>

#include "game/records/items.h"

namespace ferrowick {

/// The way of one blueprint through the lab: started for gems and materials, finished by time or by gems, and collected
/// as a character. Each step that the player takes is one transaction.
///
/// It is a handle to the game root's record, and reads the start time once, when it is made: make a new one after a
/// step.
class Research {
public:
    enum class Outcome { Done, NoMaterials, NoGems, Failed };

    /// The blueprints that the player has found and not yet turned into characters.
    static std::vector<Research> listOpen();

    explicit Research(BlueprintData& blueprint);

    const BlueprintData& blueprint() const { return *blueprint_; }
    BlueprintStatus status() const { return blueprint_->getStatus(); }

    /// Never negative, and never more than the whole time, however the clock is set.
    std::time_t secondsLeft() const;
    float percentDone() const;
    /// The gems that finishing now would take: the share of the full price that the time left is of the whole.
    int finishPrice() const;

    /// A material that the design doesn't know is not asked for.
    Outcome start() const;
    Outcome finishNow() const;
    /// True when this call has finished it. The save needs no change, since its start time says as much.
    bool finishIfDue() const;
    Outcome collect() const;

private:
    float shareLeft() const;

    BlueprintData* blueprint_;
    std::time_t startTime_;
};

} // namespace ferrowick
