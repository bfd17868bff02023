/*
 * Parses short scores and recipes and checks them by measuring: the start, length and pitch of
 * notes, and the peak, ends and frequency of mixed samples. Recipes are mixed through one helper
 * that offers a single instrument, beep.
 */
#include "content/sound/encoder.h"
#include "content/sound/recipe.h"
#include "content/sound/score.h"
#include "content/sources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

Yaml parse(const std::string& text) { return Yaml::parse({"sounds/test.yaml", text, {}}); }

Mix mix(const std::string& recipe) {
    return mixRecipe(parse(recipe), parse("beep: {length: 1, release: 0, gain: 0.5}"));
}

// A tone rises through zero once in each period, so the count over one second is close to its
// frequency in hertz.
int risingCrossings(const Samples& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

TEST(ContentSound, StepsShareTheirBarAndHoldAcrossBarLines) {
    // The first bar has four steps of 0.25 and the second two of 0.5. The chord starts at 0.75 and
    // is held into the next bar, so it lasts 0.25 + 0.5 = 0.75. The x has no pitch.
    const Score score(parse("A4 - . Bb3+C#5 | - x"));
    ASSERT_EQ(score.notes.size(), 4U);
    EXPECT_EQ(score.bars, 2);
    EXPECT_EQ(score.notes[0].hertz, 440);
    EXPECT_EQ(score.notes[0].length, 0.5);
    EXPECT_NEAR(*score.notes[1].hertz, 233.08, 0.01);
    EXPECT_NEAR(*score.notes[2].hertz, 554.37, 0.01);
    EXPECT_EQ(score.notes[2].start, 0.75);
    EXPECT_EQ(score.notes[2].length, 0.75);
    EXPECT_EQ(score.notes[3].start, 1.5);
    EXPECT_FALSE(score.notes[3].hertz);
}

TEST(ContentSound, ALayerPlaysItsInstrumentInTuneAndWithoutAClick) {
    // One octave up turns 440 into 880 hertz. The layer's gain replaces the instrument's 0.5.
    const Mix beep = mix("layers: [{like: beep, notes: A4, octave: 1, gain: 0.25}]");
    EXPECT_NEAR(risingCrossings(beep.samples), 881, 1);
    EXPECT_NEAR(std::ranges::max(beep.samples), 0.25, 0.001);
    EXPECT_EQ(beep.samples.front(), 0);
    EXPECT_NEAR(beep.samples.back(), 0, 0.001);
    EXPECT_FALSE(encodeMp3(beep).empty());
}

TEST(ContentSound, MusicRingsOnIntoItsOwnStart) {
    // The x starts at 0.75 seconds and lasts 0.5, so its last 0.25 lies beyond the loop's one
    // second and is heard at the beginning: a quarter of 440 periods is 110.
    const Mix loop = mix("{bar: 0.5, loop: 2, layers: [{notes: . | . x, length: 0.5}]}");
    ASSERT_EQ(loop.samples.size(), std::size_t{kSampleRate});
    EXPECT_TRUE(loop.isMusic);
    EXPECT_NEAR(risingCrossings({loop.samples.begin(), loop.samples.begin() + kSampleRate / 4}), 110, 1);
}

TEST(ContentSound, RejectsFaultyRecipes) {
    for (const char* recipe :
         {"layers: [{notes: H4}]", "layers: [{notes: C}]", "layers: [{like: boop}]", "layers: [{decya: 1}]",
          "layers: [{at: -1}]", "layers: [{noise: [0, 100]}]", "layers: [{notes: . .}]", "{peak: 0, layers: [{}]}"})
        EXPECT_THROW(mix(recipe), SourceError) << recipe;
}

} // namespace

} // namespace ferrowick::content
