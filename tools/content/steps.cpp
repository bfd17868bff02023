#include "content/steps.h"

#include "content/art/art_step.h"
#include "content/data/copies.h"
#include "content/data/preload.h"
#include "content/sound/sound_step.h"

namespace ferrowick::content {

namespace {

void finish(const Index& index, Output& output) { writePreloadLists(index, output); }

} // namespace

const Pipeline& gamePipeline() {
    static const Pipeline pipeline{
        {
            {"art", planArt, "art"},
            {"copies", planCopies, "data"},
            {"sounds", planSounds, "sound"},
        },
        finish,
    };
    return pipeline;
}

} // namespace ferrowick::content
