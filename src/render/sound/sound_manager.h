#pragma once

#include <string>
#include <string_view>

#include "core/property.h"
#include "core/singleton.h"
#include "engine/audio/audio.h"

namespace ferrowick {

/// The game's one way to the audio player. It holds the player's two volumes, at which sounds start.
///
/// Preloading takes a name without its extension, as the preload lists give it; playing takes the whole file name.
class SoundManager : public Singleton<SoundManager> {
public:
    using SoundId = engine::audio::SoundId;

    /// A folder that is put before the names to preload.
    PROPERTY(std::string, SoundPath);
    PROPERTY(float, EffectVolume, 1);
    PROPERTY(float, MusicVolume, 1);

    std::string getFileName(std::string_view name) const { return SoundPath_ + std::string(name) + ".mp3"; }
    void preloadEffect(std::string_view name) const { engine::audio::preload(getFileName(name)); }
    void preloadMusic(std::string_view name) const { preloadEffect(name); }

    SoundId playEffect(std::string_view path) const {
        return engine::audio::play(path, engine::audio::Repeat::Once, EffectVolume_);
    }
    SoundId playMusic(std::string_view path) const {
        return engine::audio::play(path, engine::audio::Repeat::Forever, MusicVolume_);
    }

    void setVolume(SoundId id, float volume) const { engine::audio::setVolume(id, volume); }
    void stopAll() const { engine::audio::stopAll(); }
};

} // namespace ferrowick
