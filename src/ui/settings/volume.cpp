/*
 * Turns a percentage into a fraction, hands it to the sound manager and then announces it on the
 * event bus.
 */
#include "ui/settings/volume.h"

#include "core/events/event_bus.h"
#include "render/sound/sound_manager.h"

namespace ferrowick {

void applyVolume(AudioChannel channel, int percent) {
    constexpr float kFullVolume = 100;
    // The cast keeps the fraction: 50 gives 0.5, and 100 gives 1.
    const float volume = static_cast<float>(percent) / kFullVolume;
    if (channel == AudioChannel::Music)
        SoundManager::instance().setMusicVolume(volume);
    else
        SoundManager::instance().setEffectVolume(volume);
    publish(ChangeAudioVolumeEvent{.type = channel, .volume = volume});
}

} // namespace ferrowick
