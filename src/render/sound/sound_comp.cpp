/*
 * Turns sound keys into files through a shared map and starts them with SoundManager. setSoundUrl
 * loads the map and sizes playing_ to match, so one index serves both. Before that, find returns
 * 0, which is not below the size of the empty playing_, and play and setVolume do nothing.
 */
#include "render/sound/sound_comp.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/data/data_file.h"
#include "render/sound/sound_manager.h"

namespace ferrowick {
namespace {

using SoundMap = SoundComp::SoundMap;

/// A map that is missing or damaged is empty, and says so to no one: an object without sounds is silent.
SoundMap readSoundMap(const std::string& path) {
    const JsonDocument document = readDataFile(path, engine::Complaint::Silent);
    SoundMap map;
    for (const JsonValue entry : document.root()) {
        if (entry["key"].toString() && entry["sound"].toString())
            map.push_back({entry["key"].asString(), entry["sound"].asString()});
    }
    return map;
}

class SoundMaps : public Singleton<SoundMaps> {
public:
    std::shared_ptr<const SoundMap> load(const std::string& path) {
        // A new path gets a null pointer here, which is filled at once. A file that gave no
        // entries is kept as an empty map, so it is not read again.
        auto& map = maps_[path];
        if (!map)
            map = std::make_shared<SoundMap>(readSoundMap(path));
        return map;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<const SoundMap>> maps_;
};

} // namespace

void SoundComp::setSoundUrl(std::string url) {
    SoundUrl_ = std::move(url);
    if (SoundUrl_.empty())
        return;
    map_ = SoundMaps::instance().load(SoundUrl_);
    // The old ids are overwritten without a stop, so setVolume can no longer reach sounds started
    // from the previous map.
    playing_.assign(map_->size(), engine::audio::kNoSound);
}

void SoundComp::setVolume(std::string_view key, float volume) const {
    if (const std::size_t entry = find(key); entry < playing_.size())
        SoundManager::instance().setVolume(playing_[entry], volume);
}

void SoundComp::play(std::string_view key, engine::audio::Repeat repeat) {
    const std::size_t entry = find(key);
    if (entry >= playing_.size())
        return;
    const SoundManager& sounds = SoundManager::instance();
    const std::string& file = (*map_)[entry].file;
    playing_[entry] = repeat == engine::audio::Repeat::Once ? sounds.playEffect(file) : sounds.playMusic(file);
}

std::size_t SoundComp::find(std::string_view key) const {
    return map_ ? std::ranges::find(*map_, key, &Entry::key) - map_->begin() : 0;
}

} // namespace ferrowick
