#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ferrowick {

/// The numbers stand in the list files.
enum class ResType { Prefab = 0, SpriteSheet = 1, FrameAnimations = 2, Animator = 3, SoundEffect = 4, System = 5 };

struct PreloadRes {
    ResType type = ResType::Prefab;
    std::string resource;
};

/// Hands an item to the service of its type; one of an unknown type goes nowhere.
void loadResource(const PreloadRes& item);

/// A queue of resources that is worked off a little in each frame, so that the loading screen keeps drawing.
class Preload {
public:
    using Loader = std::function<void(const PreloadRes&)>;

    explicit Preload(Loader loader = loadResource) : loader_(std::move(loader)) {}

    /// Appends the items of a list: a JSON array of objects with a "resource" and a "type". Others are skipped.
    void addPreloadFile(const std::string& path);

    /// Loads at least one item, and goes on until `seconds` of processor time are spent; without a budget, to the end.
    /// True when it found nothing left, which may take one call more than the last item. An empty queue never finishes.
    bool loadRes(float seconds);

    void loadRes(ResType type, const std::string& resource);

    /// Loads one item and gives its resource; empty when none was left.
    std::string loadNextRes();

    /// From 0 to 100.
    float getPercentage() const;
    bool isEmpty() const { return items_.empty(); }
    bool getIsFinished() const { return isFinished_; }

private:
    bool hasItemsLeft() const { return loadedCount_ < items_.size(); }
    std::string loadNext();

    Loader loader_;
    std::vector<PreloadRes> items_;
    std::size_t loadedCount_ = 0;
    bool isFinished_ = false;
};

} // namespace ferrowick
