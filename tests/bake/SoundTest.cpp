/*
 * Renders small recipes to tracks in memory and measures them: pitches and times of notes, the
 * seam of a loop, loudness, peaks and the line named by an error. One test stops at the notes that
 * a pattern yields; the others go through Render.
 */
#include <gtest/gtest.h>

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {
namespace {

Track Render(std::string_view recipe) {
    return RenderRecipe(ParseXml(recipe, "a.xml"));
}

TEST(SoundBakeTest, APatternFollowsTheChordsUntilThePieceEnds) {
    Arrangement piece{.tempo = 60, .beatsPerBar = 2};
    piece.SetChords("C Am,Bb");
    // At 60 beats a minute a bar of two beats lasts 2 seconds, and the pattern divides it into
    // four slots. The numbers are steps of the current chord, so 3 is E over C but C over Am,
    // while f#4+c5 sounds the same in both bars.
    const auto notes = ReadNotes({.text = "3 - 5 f#4+c5 |", .endBar = 2, .hold = 1}, piece);
    std::vector<int> keys;
    for (const Note& note : notes) keys.push_back(note.key);
    EXPECT_EQ(keys, (std::vector{52, 55, 66, 72, 60, 65, 66, 72}));
    EXPECT_EQ(notes[4].start, 2);
    // The dash prolongs the note before it: two slots of half a second.
    EXPECT_EQ(notes[4].length, 1);
}

TEST(SoundBakeTest, MusicLoopsWithoutASeamAndBakesTheSameTwice) {
    const char* recipe = R"(<Music chords="C G"><Notes instrument="pad" hold="1">x - - - - - - -</Notes></Music>)";
    const Track track = Render(recipe);
    ASSERT_EQ(track.size(), ToFrames(4));
    float largestStep = 0;
    for (size_t i = 1; i < 300; ++i) largestStep = std::max(largestStep, std::abs(track[i].x - track[i - 1].x));
    // The jump from the last frame back to the first may be little larger than the steps within
    // the wave, or the loop would click.
    EXPECT_LE(std::abs(track.front().x - track.back().x), 1.5f * largestStep);
    EXPECT_GT(Peak({track.begin(), track.begin() + 300}), Peak(track) / 10) << "the last chord rings on into the first";
    EXPECT_TRUE(track == Render(recipe));
}

TEST(SoundBakeTest, LevelsMatchAndNothingClips) {
    // The tone is set far quieter than the noise, yet both have to come out equally loud.
    const Track hum = Render(R"(<Sound><Tone length="1" pitch="200" level="-30"/></Sound>)");
    const Track hiss = Render(R"(<Sound><Noise length="0.3" pitch="3000" repeat="9" every="0.1"/></Sound>)");
    EXPECT_NEAR(Loudness(hum), Loudness(hiss), 0.01);
    EXPECT_LT(Peak(Render(R"(<Sound level="40"><Voice length="0.2" pitch="400" rough="1"/></Sound>)")), 1);
}

TEST(SoundBakeTest, ABadRecipeFailsWithItsLine) {
    for (const char* layer :
         {R"(<Tone length="1"/>)", R"(<Tone length="-1" pitch="99"/>)", R"(<Noise length="1" pitch="99" size="2"/>)",
          R"(<Notes instrument="kazoo">c4</Notes>)", R"(<Notes instrument="harp">c4 d4 | e4</Notes>)",
          R"(<Notes instrument="harp">h4</Notes>)", R"(<Notes instrument="harp">x</Notes>)", "<Hum/>"}) {
        try {
            // The line break puts the layer on the second line, which the error has to name.
            Render(fmt::format("<Sound>\n{}</Sound>", layer));
            ADD_FAILURE() << layer;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("a.xml:2: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake
