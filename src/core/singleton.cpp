/*
 * Lists the live singletons in the order in which their constructors finished, and destroys them
 * from the young end. `instance` adds an entry and `destroyInstance` removes it, so a reset runs
 * until no entry of its lifetime is left.
 */
#include "core/singleton.h"

#include <algorithm>
#include <vector>

namespace ferrowick {
namespace {

struct LiveSingleton {
    Lifetime lifetime;
    void (*destroy)();
};

std::vector<LiveSingleton>& liveSingletons() {
    static std::vector<LiveSingleton> oldestFirst;
    return oldestFirst;
}

bool destroyYoungest(Lifetime lifetime) {
    auto& live = liveSingletons();
    const auto youngest = std::find_if(live.rbegin(), live.rend(),
                                       [lifetime](const LiveSingleton& entry) { return entry.lifetime == lifetime; });
    if (youngest == live.rend())
        return false;
    // Erases the entry through `forgetSingleton`, which leaves `youngest` invalid and lets the
    // callers' loops end.
    youngest->destroy();
    return true;
}

} // namespace

void resetGameSingletons() {
    while (destroyYoungest(Lifetime::Game)) {
    }
}

void resetAllSingletons() {
    // Game singletons are cleared again after each application one, whose destructor may have made
    // some.
    do {
        resetGameSingletons();
    } while (destroyYoungest(Lifetime::Application));
}

void detail::rememberSingleton(Lifetime lifetime, void (*destroy)()) {
    liveSingletons().push_back({lifetime, destroy});
}

void detail::forgetSingleton(void (*destroy)()) {
    std::erase_if(liveSingletons(), [destroy](const LiveSingleton& entry) { return entry.destroy == destroy; });
}

} // namespace ferrowick
