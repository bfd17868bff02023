/*
 * Runs each sound test twice, once on SDL's dummy driver and once with no device, and expects the
 * same list of voices both ways. The fixture opens the device before a test body and closes it
 * afterwards. The tests play generated silent files, then compare voices(), the mixer's own state
 * and the captured warnings.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/stage_fixture.h"

namespace engine::audio {
namespace {

/// Five seconds of empty MP3 frames: MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono.
std::string silentMp3() {
    constexpr int kFrames = 200;
    // A frame at 128 kbit/s and 44.1 kHz holds 144 * 128000 / 44100 = 417 whole bytes. Zeros fill
    // it after the four header bytes.
    constexpr int kFrameBytes = 417;
    std::string frame = "\xff\xfb\x90\xc0";
    frame.resize(kFrameBytes);
    std::string file;
    for (int i = 0; i < kFrames; ++i)
        file += frame;
    return file;
}

constexpr int kAllChannels = -1;

/// The parameter tells whether there is a device.
class EngineAudio : public testing::TestWithParam<bool> {
protected:
    EngineAudio() {
        // The hint must stand before the device opens. Its override priority also beats a driver
        // chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, GetParam() ? "dummy" : "none", SDL_HINT_OVERRIDE);
        EXPECT_EQ(openDevice(), GetParam());
    }
    ~EngineAudio() override {
        // This body runs before the members are destroyed, so the device closes while the files
        // still exist and the log still captures.
        close();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    ferrowick::test::TemporaryAssets assets;
    ferrowick::test::CapturedLog log;
};

TEST_P(EngineAudio, EffectsMakeWayAtTheLimitsWhileMusicAndItsVolumeStay) {
    const std::string file = assets.write("0.mp3", silentMp3());
    const SoundId music = play("0.mp3", Repeat::Forever, 0.5f);
    const SoundId first = play(file);
    for (int i = 0; i < kMaxVoicesPerFile; ++i)
        play(file);
    EXPECT_EQ(voices().size(), 1 + kMaxVoicesPerFile);

    // No new file is played more than kMaxVoicesPerFile times, so here only the total limit can
    // push voices out.
    for (int i = 0; i < kMaxVoices; ++i)
        play(assets.write(fmt::format("{}.mp3", 1 + i / kMaxVoicesPerFile), silentMp3()).string());
    // The first effect has already made way. If its id still named a voice, stop() would leave one
    // fewer than kMaxVoices.
    setVolume(first, 0);
    stop(first);
    ASSERT_EQ(voices().size(), kMaxVoices);
    EXPECT_EQ(voices().front().id, music);
    EXPECT_EQ(voices().front().volume, 0.5f);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());

    stopAll();
    EXPECT_TRUE(voices().empty());
}

TEST_P(EngineAudio, OneLoopStreamsAndAnotherBesideItPlaysAsAnEffect) {
    // The mixer may be asked only while it is open.
    const bool device = GetParam();
    // SDL_mixer counts paused music as playing, so both questions are needed.
    const auto streaming = [device] { return device && Mix_PlayingMusic() && !Mix_PausedMusic(); };
    const std::string file = assets.write("theme.mp3", silentMp3());
    const SoundId music = play(file, Repeat::Forever, 0.5f);
    const SoundId drone = play(file, Repeat::Forever);
    EXPECT_EQ(streaming(), device);
    EXPECT_EQ(device && Mix_Playing(kAllChannels) == 1, device);
    // Passing -1 only asks for the volume. Half of the maximum of 128 is 64.
    EXPECT_EQ(device && Mix_VolumeMusic(-1) == MIX_MAX_VOLUME / 2, device);

    pauseAll();
    EXPECT_FALSE(streaming());
    resumeAll();
    EXPECT_EQ(streaming(), device);

    stop(music);
    EXPECT_FALSE(streaming());
    EXPECT_THAT(voices(), testing::ElementsAre(testing::Field(&Voice::id, drone)));
    // The drone does not move to the freed stream; a loop started afterwards takes it.
    play(file, Repeat::Forever);
    EXPECT_EQ(streaming(), device);
    stopAll();
    EXPECT_FALSE(streaming());
    EXPECT_TRUE(voices().empty());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_P(EngineAudio, MissingFileIsNamedOnce) {
    preload("absent.mp3");
    // The failed play still returns an id that setVolume() must accept.
    setVolume(play("absent.mp3"), 1);
    if (GetParam()) {
        play("absent_theme.mp3", Repeat::Forever);
        play("absent_theme.mp3", Repeat::Forever);
    }
    const auto named = [](const char* file) { return testing::HasSubstr(file); };
    if (GetParam()) {
        EXPECT_THAT(log.warnings(), testing::ElementsAre(named("absent.mp3"), named("absent_theme.mp3")));
    } else {
        EXPECT_THAT(log.warnings(), testing::ElementsAre(named("absent.mp3")));
    }
}

INSTANTIATE_TEST_SUITE_P(Device, EngineAudio, testing::Bool());

} // namespace
} // namespace engine::audio
