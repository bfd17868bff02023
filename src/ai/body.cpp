/*
 * Tells whether an x lies ahead by matching its side against the flip.
 */
#include "ai/body.h"

namespace ferrowick {

bool isAhead(const TransformComp& transform, float x) {
    return (x < transform.getPosition().x) == transform.getIsFliped();
}

} // namespace ferrowick
