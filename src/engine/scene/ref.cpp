#include "engine/scene/ref.h"

#include <limits>

namespace engine {
namespace {

/// Far below zero, so that handles which a destructor makes and drops cannot destroy it again.
constexpr int kDying = std::numeric_limits<int>::min() / 2;

} // namespace

void RefCounted::release() const {
    if (--owners_ != 0)
        return;
    owners_ = kDying;
    lifeToken_.reset();
    delete this;
}

std::weak_ptr<const void> RefCounted::watch() const {
    if (!lifeToken_ && owners_ > 0)
        lifeToken_ = std::make_shared<const char>();
    return lifeToken_;
}

} // namespace engine
