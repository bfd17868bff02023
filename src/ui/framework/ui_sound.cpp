/*
 * None is silent, Click has its own effect, and any other value plays the close sound.
 */
#include "ui/framework/ui_sound.h"

#include "render/sound/sound_manager.h"

namespace ferrowick {

void play(UiSound sound) {
    if (sound != UiSound::None)
        SoundManager::instance().playEffect(sound == UiSound::Click ? "sound/click.mp3" : "sound/close.mp3");
}

} // namespace ferrowick
