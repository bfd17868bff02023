#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/stage_fixture.h"

namespace engine::audio {
namespace {

/// Five seconds of empty MP3 frames: MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono.
std::string silentMp3() {
    constexpr int kFrames = 200;
    constexpr int kFrameBytes = 417;
    std::string frame = "\xff\xfb\x90\xc0";
    frame.resize(kFrameBytes);
    std::string file;
    for (int i = 0; i < kFrames; ++i)
        file += frame;
    return file;
}

/// The parameter tells whether there is a device.
class EngineAudio : public testing::TestWithParam<bool> {
protected:
    EngineAudio() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, GetParam() ? "dummy" : "none", SDL_HINT_OVERRIDE);
        EXPECT_EQ(openDevice(), GetParam());
    }
    ~EngineAudio() override {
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

    for (int i = 0; i < kMaxVoices; ++i)
        play(assets.write(fmt::format("{}.mp3", 1 + i / kMaxVoicesPerFile), silentMp3()).string());
    setVolume(first, 0);
    stop(first);
    ASSERT_EQ(voices().size(), kMaxVoices);
    EXPECT_EQ(voices().front().id, music);
    EXPECT_EQ(voices().front().volume, 0.5f);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());

    stopAll();
    EXPECT_TRUE(voices().empty());
}

TEST_P(EngineAudio, MissingFileIsNamedOnce) {
    preload("absent.mp3");
    setVolume(play("absent.mp3"), 1);
    EXPECT_THAT(log.warnings(), testing::ElementsAre(testing::HasSubstr("absent.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Device, EngineAudio, testing::Bool());

} // namespace
} // namespace engine::audio
