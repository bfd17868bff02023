#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ecs/component.h"
#include "engine/audio/audio.h"

namespace ferrowick {

/// Gives an object its sounds: systems ask for a key such as "attack" or "die", and the object's sound map names the
/// file. A key that the map lacks is silence. Each map is read once and shared.
class SoundComp final : public Component<SoundComp, ComponentType::Sound> {
public:
    struct Entry {
        std::string key;
        std::string file;
    };
    using SoundMap = std::vector<Entry>;

    READONLY_PROPERTY(std::string, SoundUrl);
    DATA_FIELDS(SoundUrl);

    /// Takes that sound map and forgets what is playing. An empty name keeps the present map.
    void setSoundUrl(std::string url);

    void playSound(std::string_view key) { play(key, engine::audio::Repeat::Once); }
    void playMusic(std::string_view key) { play(key, engine::audio::Repeat::Forever); }
    /// Changes the volume of the sound that was last started for the key.
    void setVolume(std::string_view key, float volume) const;

private:
    void play(std::string_view key, engine::audio::Repeat repeat);
    /// The position of the key's first entry, or the number of entries.
    std::size_t find(std::string_view key) const;

    std::shared_ptr<const SoundMap> map_;
    /// One for each entry of the map.
    std::vector<engine::audio::SoundId> playing_;
};

} // namespace ferrowick
