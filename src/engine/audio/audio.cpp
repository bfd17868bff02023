/*
 * Keeps its own list of started sounds beside what SDL_mixer plays, and finds a sound's channel
 * there by id. `play` loads the file, drops finished entries, makes room and records the sound
 * before it starts it. Without a device the same bookkeeping goes on and only the mixer calls are
 * left out. All state sits in the one global `mixer`, which `close` empties except for the id
 * counter.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
/// The channel of the one loop that is streamed from its file instead of being decoded whole: music runs
/// for minutes, which decoded would take tens of megabytes.
constexpr int kStreamed = -2;

struct Playing {
    Voice voice;
    int channel;
};

struct Mixer {
    bool open = false;
    // Counts on across `close`, so an id from before a reopening matches no later sound.
    SoundId lastId = 0;
    /// Oldest first.
    std::vector<Playing> playing;
    NameMap<std::shared_ptr<Mix_Chunk>> chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    /// Files that could not be streamed, so that each is reported once.
    std::unordered_set<std::string, NameHash, std::equal_to<>> unstreamable;
} mixer;

/// Shuts standard error while it lives. ALSA fills it with complaints on a machine that simply has no sound card.
class MutedErrors {
public:
    // Members are initialised before this body runs, so `saved_` already holds the real standard
    // error when the descriptor is redirected.
    MutedErrors() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedErrors() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    int saved_ = ::dup(STDERR_FILENO);
};

// The pointer stays owned by `mixer.chunks` and must not be used after `close` clears them. It is
// null when the file cannot be read.
Mix_Chunk* chunkOf(std::string_view file) {
    const auto load = [file] {
        Mix_Chunk* chunk = Mix_LoadWAV(files::assetPath(file).c_str());
        if (!chunk)
            warn("cannot read the sound {}", file);
        return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    };
    return findOrLoad(mixer.chunks, file, load).get();
}

// Asks the list and not the mixer, so that the answer is the same without a device.
bool isStreaming() { return std::ranges::find(mixer.playing, kStreamed, &Playing::channel) != mixer.playing.end(); }

// Frees the music loaded before, so it may be called only while no streamed sound is listed.
bool openStream(std::string_view file) {
    mixer.stream.reset(Mix_LoadMUS(files::assetPath(file).c_str()));
    if (!mixer.stream && mixer.unstreamable.emplace(file).second)
        warn("cannot read the sound {}", file);
    return mixer.stream != nullptr;
}

// SDL_mixer counts a paused sound as playing, so `pauseAll` does not cost a sound its entry.
bool isPlaying(const Playing& sound) {
    return sound.channel == kStreamed ? Mix_PlayingMusic() != 0 : Mix_Playing(sound.channel) != 0;
}

void forgetFinished() {
    if (mixer.open)
        std::erase_if(mixer.playing, [](const Playing& sound) { return !isPlaying(sound); });
}

/// Stops the oldest effect among the sounds that `counts` if they number `limit`. False when there
/// is still no room.
template <class Predicate>
bool makeRoom(int limit, Predicate counts) {
    if (std::ranges::count_if(mixer.playing, counts) < limit)
        return true;
    // The list is in order of starting, so the first match is the oldest. A fifth playing of one
    // effect stops the first of the four; if all four are loops, the new one is refused. Stopping
    // one is enough, since sounds are added one at a time.
    const auto oldest = std::ranges::find_if(
        mixer.playing, [&](const Playing& sound) { return counts(sound) && sound.voice.repeat == Repeat::Once; });
    if (oldest == mixer.playing.end())
        return false;
    stop(oldest->voice.id);
    return true;
}

auto find(SoundId id) {
    return std::ranges::find(mixer.playing, id, [](const Playing& sound) { return sound.voice.id; });
}

// The lowest channel that no entry holds. After `makeRoom` at most 31 entries are left, so the
// result stays below `kMaxVoices`.
int freeChannel() {
    int channel = 0;
    while (std::ranges::find(mixer.playing, channel, &Playing::channel) != mixer.playing.end())
        ++channel;
    return channel;
}

} // namespace

bool openDevice() {
    // Gives back a device that is already open, so that openings do not pile up.
    close();
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // On failure the subsystem is given back here, because `close` does that only for an open
    // mixer.
    mixer.open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (mixer.open)
        Mix_AllocateChannels(kMaxVoices);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return mixer.open;
}

void close() {
    // Sounds are halted first, then the music and chunks are freed, and only then is the mixer
    // that played them closed.
    stopAll();
    mixer.stream.reset();
    mixer.unstreamable.clear();
    mixer.chunks.clear();
    if (!std::exchange(mixer.open, false))
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preload(std::string_view file) {
    if (mixer.open)
        chunkOf(file);
    else if (!files::assetExists(file))
        warn("cannot read the sound {}", file);
}

SoundId play(std::string_view file, Repeat repeat, float volume) {
    if (file.empty())
        return kNoSound;
    // The first loop takes the stream; a loop started while that one is listed is decoded and gets
    // a channel.
    const bool streamed = repeat == Repeat::Forever && !isStreaming();
    if (!mixer.open)
        preload(file);
    else if (streamed ? !openStream(file) : !chunkOf(file))
        return kNoSound;
    // Finished sounds must go before the counting, or they would use up the limits and hold their
    // channels.
    forgetFinished();
    if (!makeRoom(kMaxVoicesPerFile, [file](const Playing& sound) { return sound.voice.file == file; }) ||
        !makeRoom(kMaxVoices, [](const Playing&) { return true; }))
        return kNoSound;

    const int channel = streamed ? kStreamed : freeChannel();
    const SoundId id = ++mixer.lastId;
    mixer.playing.push_back({{id, std::string(file), repeat}, channel});
    // Set before the start, so that no moment is heard at the volume that the channel's last sound
    // left behind.
    setVolume(id, volume);
    if (mixer.open && streamed)
        Mix_PlayMusic(mixer.stream.get(), kLoopForever);
    else if (mixer.open)
        Mix_PlayChannel(channel, chunkOf(file), repeat == Repeat::Forever ? kLoopForever : 0);
    return id;
}

void setVolume(SoundId id, float volume) {
    const auto sound = find(id);
    if (sound == mixer.playing.end())
        return;
    sound->voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; fractions are cut off.
    const int mixerVolume = static_cast<int>(sound->voice.volume * MIX_MAX_VOLUME);
    if (mixer.open && sound->channel == kStreamed)
        Mix_VolumeMusic(mixerVolume);
    else if (mixer.open)
        Mix_Volume(sound->channel, mixerVolume);
}

void stop(SoundId id) {
    const auto sound = find(id);
    if (sound == mixer.playing.end())
        return;
    if (mixer.open && sound->channel == kStreamed)
        Mix_HaltMusic();
    else if (mixer.open)
        Mix_HaltChannel(sound->channel);
    mixer.playing.erase(sound);
}

void stopAll() {
    if (mixer.open) {
        Mix_HaltChannel(kAllChannels);
        Mix_HaltMusic();
    }
    mixer.playing.clear();
}

void pauseAll() {
    if (mixer.open) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    }
}

void resumeAll() {
    if (mixer.open) {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

std::vector<Voice> voices() {
    forgetFinished();
    std::vector<Voice> all;
    for (const Playing& sound : mixer.playing)
        all.push_back(sound.voice);
    return all;
}

} // namespace engine::audio
