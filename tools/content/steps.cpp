/*
 * Defines the game's pipeline as a table of steps, each naming the function that plans its jobs,
 * together with finish(), which works from the index.
 */
#include "content/steps.h"

#include "content/art/art_step.h"
#include "content/art/rig_animators.h"
#include "content/data/battles.h"
#include "content/data/behaviours.h"
#include "content/data/copies.h"
#include "content/data/database.h"
#include "content/data/definitions.h"
#include "content/data/layouts.h"
#include "content/data/preload.h"
#include "content/sound/sound_step.h"

namespace ferrowick::content {

namespace {

void finish(const Index& index, Output& output) {
    writePreloadLists(index, output);
    checkTriggerTimes(index, output);
}

} // namespace

const Pipeline& gamePipeline() {
    // Built on the first call, which the language makes thread-safe for a local static; later
    // calls return the same object.
    static const Pipeline pipeline{
        {
            {"art", planArt, "art"},
            {"rig animators", planRigAnimators, ""},
            {"sounds", planSounds, "sound"},
            {"definitions", planDefinitions, ""},
            {"database", planDatabase, ""},
            {"layouts", planLayouts, ""},
            {"battles", planBattles, ""},
            {"copies", planCopies, ""},
        },
        finish,
    };
    return pipeline;
}

} // namespace ferrowick::content
