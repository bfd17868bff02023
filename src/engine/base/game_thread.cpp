/*
 * Passes closures from posting threads to the one that drains them, through a vector guarded by a
 * mutex. Draining and clearing both swap it for an empty one.
 */
#include "engine/base/game_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void runOnGameThread(std::function<void()> work) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void drainGameThreadQueue() {
    // The lock is already released here, so work may post more.
    for (const auto& work : takeQueue())
        work();
}

void clearGameThreadQueue() { takeQueue(); }

} // namespace engine
