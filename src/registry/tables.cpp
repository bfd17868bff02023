/*
 * Fills the component, system and state factories in turn, passing over each that already holds
 * something.
 */
#include "registry/tables.h"

#include "ai/fsm_factory.h"
#include "core/ecs/component_factory.h"
#include "core/ecs/system_factory.h"

namespace ferrowick {
namespace {

// A single early entry makes the whole table be skipped.
template <class Factory>
void fillOnce(void (*fill)(Factory&)) {
    if (Factory& factory = Factory::instance(); factory.isEmpty())
        fill(factory);
}

} // namespace

void registerGameClasses() {
    fillOnce(fillComponentTable);
    fillOnce(fillSystemTable);
    fillOnce(fillStateTable);
}

} // namespace ferrowick
