#pragma once

#include <string>
#include <string_view>
#include <vector>

/// MP3 effects and music. Effects are decoded once and kept; one loop at a time, the music, is streamed
/// from its file, and any other loop playing beside it is decoded like an effect. Nothing here fails: with no device,
/// or for a file that cannot be read (which gives one log line), there is silence. Game thread only.
namespace engine::audio {

/// Names one playing of a sound. Ids are never used again, so a stale one is harmless.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// How many sounds play at once, and how many of those may be the same effect.
inline constexpr int kMaxVoices = 32;
inline constexpr int kMaxVoicesPerFile = 4;

enum class Repeat { Once, Forever };

struct Voice {
    SoundId id = kNoSound;
    std::string file;
    Repeat repeat = Repeat::Once;
    float volume = 1;
};

/// False when there is no sound device.
bool openDevice();
/// Stops and forgets everything, and gives back the device.
void close();

void preload(std::string_view file);
/// At either limit the oldest effect in question makes way; loops never do. Volume is 0 to 1.
SoundId play(std::string_view file, Repeat repeat = Repeat::Once, float volume = 1);
void setVolume(SoundId id, float volume);
void stop(SoundId id);
void stopAll();
void pauseAll();
void resumeAll();

/// What is playing, oldest first. Without a device nothing comes to an end by itself, so this tells
/// a test what has been played lately.
std::vector<Voice> voices();

} // namespace engine::audio
