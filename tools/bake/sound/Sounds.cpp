/*
 * Renders a recipe, an XML element with layers as children, into a finished track, and plans a WAV
 * file for each recipe of two folders. Planning first merges a recipe with its `like` model. The
 * planned job then reads the arrangement, renders and mixes the layers and runs the finishing
 * steps, whose order matters because each works on the length and level that the one before it
 * left. One random generator, seeded by the recipe, passes through the grain layers in turn, so
 * adding or moving one changes the draws of those after it.
 */
#include "tools/bake/sound/Sounds.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/Synth.h"

namespace bake {
namespace {

constexpr float MusicLoudness = -26, SoundLoudness = -21;
/// Every layer is brought to this loudness before its `level` applies, which keeps a mix easy to balance.
constexpr float LayerLoudness = -40;

bool IsMusic(const Element& recipe) {
    return recipe.name == "Music";
}

float InRange(const Element& element, std::string_view key, std::optional<float> fallback, float least, float most) {
    const float value = element.Float(key, fallback);
    // The test is a negated one so that NaN, which fails both comparisons, is refused too.
    if (!(value >= least && value <= most)) element.Fail("{} must lie between {} and {}", key, least, most);
    return value;
}

int Count(const Element& element, std::string_view key, int fallback, int least = 1) {
    // The range is checked before the fraction is cut off, so 2.7 passes and counts as 2.
    return static_cast<int>(InRange(element, key, static_cast<float>(fallback), static_cast<float>(least), 2000));
}

/// Gives what `read` throws the element's file and line.
template <class Read>
auto Located(const Element& element, Read read) {
    try {
        return read();
    } catch (const Error& error) {
        // Nothing is returned after this call, so it relies on Fail never coming back.
        element.Fail("{}", error.what());
    }
}

Contour ReadContour(const Element& layer, std::string_view key, float fallback) {
    const std::vector<float> points = layer.Floats(key);
    // A contour must have at least one point, since Contour::At subtracts one from their number;
    // an empty list therefore becomes the single fallback.
    return {points.empty() ? std::vector{fallback} : points};
}

decltype(Grain::source) ReadSource(const Element& layer) {
    // The closing space keeps the word appended below separate. MixLayers reads `at`, `level` and
    // `pan`; they are listed here because this is where a grain layer's attributes are checked.
    const std::string common =
        "at level pan length pitch shape decay vibrato vibratoRate repeat every scatter vary rise fade ";
    if (layer.name == "Tone") {
        layer.AllowOnly(common + "partials");
        return Tone{ReadContour(layer, "partials", 1).points};
    }
    if (layer.name == "Noise") {
        layer.AllowOnly(common + "focus");
        return Noise{InRange(layer, "focus", 1, 0.1f, 100)};
    }
    if (layer.name != "Voice") layer.Fail("<{}> is no layer of a sound", layer.name);
    layer.AllowOnly(common + "mouth size rough breath");
    return Voice{.mouth = ReadContour(layer, "mouth", 0.5f),
                 .size = InRange(layer, "size", 1, 0.3f, 3),
                 .rough = InRange(layer, "rough", 0, 0, 1),
                 .breath = layer.Float("breath", 0.1f)};
}

Track RenderGrains(const Element& layer, int transpose, std::mt19937& random) {
    const Grain grain{.source = ReadSource(layer),
                      .length = InRange(layer, "length", std::nullopt, 0.005f, 30),
                      .pitch = ReadContour(layer, "pitch", 0),
                      .shape = ReadContour(layer, "shape", 1),
                      .decay = layer.Float("decay", 0),
                      .vibrato = layer.Float("vibrato", 0),
                      .vibratoRate = layer.Float("vibratoRate", 6)};
    // A layer that falls back to pitch 0 fails here as well. Checking the points is enough, since
    // the values between them are interpolated.
    if (std::ranges::min(grain.pitch.points) < 20) layer.Fail("pitch must be given, in hertz from 20 up");
    const Repetition repetition{.count = Count(layer, "repeat", 1),
                                .every = InRange(layer, "every", 0, 0, 10),
                                .scatter = InRange(layer, "scatter", 0, 0, 10),
                                .vary = layer.Float("vary", 0),
                                .rise = layer.Float("rise", 0),
                                .fade = layer.Float("fade", 0)};
    Track track = Synthesise(grain, repetition, static_cast<float>(transpose), random);
    Normalise(track, LayerLoudness);
    return track;
}

Arrangement ReadArrangement(const Element& recipe) {
    Arrangement arrangement{.tempo = InRange(recipe, "tempo", 120, 20, 600),
                            .beatsPerBar = Count(recipe, "beats", 4),
                            .swing = InRange(recipe, "swing", 0, 0, 0.4f)};
    const std::string chords = recipe.Text("chords", IsMusic(recipe) ? std::nullopt : std::optional(""));
    Located(recipe, [&] { arrangement.SetChords(chords); });
    return arrangement;
}

size_t RoundLength(const Arrangement& arrangement) {
    // At 120 beats a minute, 8 bars of 4 beats make 32 beats, which are 16 seconds or 512,000
    // frames.
    return ToFrames(arrangement.Seconds(arrangement.bars * arrangement.beatsPerBar));
}

std::vector<Note> ReadLine(const Element& layer, const Arrangement& arrangement) {
    const std::string lowest = layer.Text("lowest", "c3");
    const Part part{.text = layer.text,
                    .stepsPerBeat = Count(layer, "steps", 2),
                    .lowestKey = Located(layer, [&] { return ReadKey(lowest); }),
                    .firstBar = Count(layer, "from", 1) - 1,
                    .endBar = Count(layer, "to", arrangement.bars, 0),
                    .hold = InRange(layer, "hold", 0.95f, 0.05f, 50),
                    .strum = InRange(layer, "strum", 0, 0, 1)};
    if (arrangement.bars > 0 && part.endBar > arrangement.bars) layer.Fail("there are only {} bars", arrangement.bars);
    return Located(layer, [&] { return ReadNotes(part, arrangement); });
}

/// The layer's instruments take turns, round by round; "-" sits one out.
Track RenderNotes(const Element& layer, const Arrangement& arrangement, int rounds, int transpose) {
    layer.AllowOnly("at level pan instrument steps lowest from to hold strum octave");
    std::istringstream names(layer.Text("instrument"));
    const std::vector<std::string> instruments(std::istream_iterator<std::string>(names), {});
    if (instruments.empty()) layer.Fail("no instrument is named");
    const std::vector<Note> notes = ReadLine(layer, arrangement);
    const int semitones = transpose + 12 * layer.Int("octave", 0);

    Track track;
    // The rest is an empty take put in beforehand, so it is never performed as an instrument.
    std::map<std::string, Track> takes{{"-", {}}};
    for (int round = 0; round < rounds; ++round) {
        // With "a - b" and four rounds the turns are a, rest, b, a.
        const std::string& instrument = instruments[round % instruments.size()];
        if (!takes.contains(instrument)) {
            // A take is rendered and levelled once, then reused in its later rounds. Levelling
            // each by itself brings the instruments to the same loudness.
            Track& take = takes[instrument] = Located(layer, [&] { return Perform(instrument, notes, semitones); });
            if (Peak(take) == 0) layer.Fail("the {} cannot play these notes", instrument);
            Normalise(take, LayerLoudness);
        }
        // A take that rings beyond its round overlaps the next one, because mixing adds.
        MixInto(track, takes[instrument], round * RoundLength(arrangement), glm::vec2(1));
    }
    return track;
}

Track MixLayers(const Element& recipe, const Arrangement& arrangement, int rounds) {
    const int transpose = recipe.Int("transpose", 0);
    std::mt19937 random(recipe.Int("seed", 1));
    Track mix;
    for (const Element& layer : recipe.children) {
        const Track track = layer.name == "Notes" ? RenderNotes(layer, arrangement, rounds, transpose)
                                                  : RenderGrains(layer, transpose, random);
        const glm::vec2 gain = PanGains(InRange(layer, "pan", 0, -1, 1)) * FromDecibels(layer.Float("level", 0));
        MixInto(mix, track, ToFrames(InRange(layer, "at", 0, 0, 120)), gain);
    }
    // A recipe without layers has an empty mix, whose peak is 0, and fails here too.
    if (!(Peak(mix) > 0)) recipe.Fail("this makes no sound");
    return mix;
}

/// A recipe that is `like` another takes its layers, and the attributes that it does not give itself.
Element Resolve(Element recipe, const std::vector<Element>& recipes) {
    if (!recipe.Has("like")) return recipe;
    // The search runs over the recipes as written, so a model that is itself `like` another can be
    // refused. This rules out chains and circles, including a recipe that names itself.
    const auto model = std::ranges::find(recipes, recipe.Text("like"), [](const Element& e) { return e.Text("name"); });
    if (model == recipes.end() || model->Has("like"))
        recipe.Fail("\"{}\" is no recipe of its own", recipe.Text("like"));
    // RenderRecipe does not allow this attribute.
    recipe.Remove("like");
    recipe.Inherit(*model);
    // The model's layers go first, so with the same seed they get the same random draws as in the
    // model.
    recipe.children.insert(recipe.children.begin(), model->children.begin(), model->children.end());
    return recipe;
}

void PlanFolder(Plan& plan, const std::string& sources, const std::string& target) {
    const std::vector<Element> recipes = plan.Rows(sources);
    for (const Element& row : recipes) {
        const Element recipe = Resolve(row, recipes);
        plan.Add(recipe.Where(), {target, ToXml(recipe)}, [recipe, target](Output& out) {
            out.Write(target + recipe.Text("name") + ".wav", EncodeWav(RenderRecipe(recipe), IsMusic(recipe) ? 2 : 1));
        });
    }
}

}  // namespace

Track RenderRecipe(const Element& recipe) {
    const bool music = IsMusic(recipe);
    if (!music && recipe.name != "Sound") recipe.Fail("<{}> is neither <Sound> nor <Music>", recipe.name);
    recipe.AllowOnly("name level reverb room transpose seed tempo beats swing chords rounds loop");
    const Arrangement arrangement = ReadArrangement(recipe);
    const int rounds = Count(recipe, "rounds", 1);

    Track track = MixLayers(recipe, arrangement, rounds);
    RemoveRumble(track);
    if (const float reverb = InRange(recipe, "reverb", music ? 0.25f : 0, 0, 1); reverb > 0)
        AddReverb(track, reverb, InRange(recipe, "room", music ? 1.5f : 0.6f, 0.1f, 6));

    // Music loops over all its rounds; a sound with `loop` 0 plays once and gets a faded end
    // instead.
    const size_t loop = music ? rounds * RoundLength(arrangement) : ToFrames(InRange(recipe, "loop", 0, 0, 120));
    if (loop > 0)
        FoldIntoLoop(track, loop);
    else
        TrimTail(track);
    // This comes last because folding adds samples together and can raise the peak, while trimming
    // changes what is measured.
    Normalise(track, (music ? MusicLoudness : SoundLoudness) + recipe.Float("level", 0));
    return track;
}

void PlanSounds(Plan& plan) {
    PlanFolder(plan, "music", "Audio/Music/");
    PlanFolder(plan, "sounds", "Audio/Sound/");
}

}  // namespace bake
