#pragma once

#include <functional>

/// The only hand-over of work from other threads to the game thread.
namespace engine {

/// Queues `work` for the start of the next frame. Safe on any thread; work runs in the order of posting.
void runOnGameThread(std::function<void()> work);

/// Runs the work that was queued before this call. What that work queues in turn waits for the next call.
void drainGameThreadQueue();

/// Forgets all queued work.
void clearGameThreadQueue();

} // namespace engine
