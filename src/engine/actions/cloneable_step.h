#pragma once

#include "engine/actions/action.h"

namespace engine {

/// Gives a step its `clone`, by copy construction.
template <class Derived>
class CloneableStep : public ActionStep {
public:
    std::unique_ptr<ActionStep> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
