/*
 * Fills a queue from list files and works it off through a replaceable loader, which by default
 * sends each item to the service for its type. Loaded items stay in the queue and a counter moves
 * past them, so progress is that counter over the queue's size. A caller either spends a time
 * budget per call or takes one item at a time; both paths share the counter and the finished flag.
 */
#include "game/preload.h"

#include <ctime>

#include "core/animation/animator_manager.h"
#include "core/data/data_file.h"
#include "core/ecs/system_factory.h"
#include "core/prefab/prefab_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_frame.h"
#include "render/animation/frame_animation_library.h"
#include "render/sound/sound_manager.h"

namespace ferrowick {

void loadResource(const PreloadRes& item) {
    switch (item.type) {
    case ResType::Prefab: PrefabManager::instance().loadPrefab(item.resource); break;
    case ResType::SpriteSheet: engine::loadSpriteSheet(item.resource); break;
    case ResType::FrameAnimations: FrameAnimationLibrary::loadAnimations(item.resource); break;
    case ResType::Animator: AnimatorManager::instance().loadAnimator(item.resource); break;
    case ResType::SoundEffect: SoundManager::instance().preloadEffect(item.resource); break;
    case ResType::System: SystemFactory::instance().addSystem(item.resource); break;
    }
}

void Preload::addPreloadFile(const std::string& path) {
    isFinished_ = false;
    const JsonDocument list = readDataFile(path);
    for (const JsonValue element : list.root()) {
        const auto type = element["type"].toInt();
        const auto resource = element["resource"].toString();
        if (type && resource)
            items_.push_back({static_cast<ResType>(*type), std::string(*resource)});
        else
            logSkippedEntry(path, "an item without a type or a resource");
    }
}

bool Preload::loadRes(float seconds) {
    if (items_.empty())
        return false;

    // With a CLOCKS_PER_SEC of 1,000,000, 0.01 seconds become 10,000 ticks.
    const auto budget = static_cast<std::clock_t>(seconds * CLOCKS_PER_SEC);
    const std::clock_t start = std::clock();
    isFinished_ = false;
    while (hasItemsLeft()) {
        loadNext();
        // Tested after an item, so even a tiny budget makes progress. A last item that uses it up
        // leaves the finished flag unset until the next call.
        if (seconds > 0 && std::clock() - start >= budget)
            return false;
    }
    isFinished_ = true;
    return true;
}

void Preload::loadRes(ResType type, const std::string& resource) {
    engine::trace("[preload]{} - {}", static_cast<int>(type), resource);
    // Bypasses the queue: called on its own, it changes neither the percentage nor the finished
    // flag.
    loader_({type, resource});
}

std::string Preload::loadNextRes() {
    std::string resource = hasItemsLeft() ? loadNext() : std::string();
    // Set in the same call as the last item, unlike in the budgeted version; an empty queue
    // becomes finished here too.
    isFinished_ = !hasItemsLeft();
    return resource;
}

float Preload::getPercentage() const {
    // The test for an empty queue avoids dividing by zero. Three of eight items give 37.5.
    return items_.empty() ? 0 : static_cast<float>(loadedCount_) * 100 / static_cast<float>(items_.size());
}

std::string Preload::loadNext() {
    // A copy, because a loader that appends to this queue could move the vector's elements while
    // the item is in use.
    const PreloadRes item = items_[loadedCount_++];
    loadRes(item.type, item.resource);
    return item.resource;
}

} // namespace ferrowick
