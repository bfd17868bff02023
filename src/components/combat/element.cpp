#include "components/combat/element.h"

#include "components/combat/stat_modifiers.h"

#include <algorithm>
#include <iterator>

namespace ferrowick {

void ElementComp::removeGeneratingBuffFrom(const GameObjectPtr& generator) {
    // Taken off the list first: removing a bonus publishes a change of health, and its listeners may do anything.
    std::vector<GeneratedElementBuff> lost;
    const auto isLost = [&](const GeneratedElementBuff& buff) { return buff.generator == generator; };
    std::copy_if(buffs_.rbegin(), buffs_.rend(), std::back_inserter(lost), isLost);
    std::erase_if(buffs_, isLost);

    for (const GeneratedElementBuff& buff : lost)
        if (buff.extraHeal)
            buff.extraHeal->removeFromObject();
}

} // namespace ferrowick
