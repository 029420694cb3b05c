// `sheet` draws a contact sheet of models, templates, clips or pictures.
#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/animation/Animation.h"
#include "engine/core/Parse.h"
#include "engine/device/Files.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "tools/sheet/Page.h"
#include "tools/sheet/Studio.h"
#include "tools/sheet/Styling.h"

namespace sheet {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Used to work out a cell size when none is given; with --size the page may be wider.
constexpr int PageWidth = 1600;
constexpr View ThreeQuarters{-32, 14};
constexpr View Profile{-90, 0};
// The views of a lone subject when neither yaws nor clips are asked for.
const std::vector<View> AllSides = {ThreeQuarters, {0, 4}, {-90, 4}, {-145, 18}, {180, 10}, {0, 89}};

struct Options {
    std::vector<std::string> names, clips;
    std::vector<float> yaws, target;
    std::optional<float> pitch;
    std::string out = TAMSEL_RESOURCES "/../sheet.png", resources = TAMSEL_RESOURCES, paper = "#fff4e2";
    std::string wardrobe;
    // Zero for size or columns means that Sheet chooses.
    int size = 0, columns = 0, frames = 8;
    float zoom = 1, seconds = 0;
    bool night = false, captionByWord = false;
};

/// Something to show: a picture, or else an inactive node.
struct Subject {
    std::string name;
    Ptr<Texture> picture;
    Ref<Node> node;
    // In world space, taken after styling and before the shadow is added; unset for a picture.
    Bounds bounds;
};

/// Turns folders into what they hold, and files from outside into resources.
std::vector<std::string> ResourcePaths(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (fs::is_regular_file(name)) {
            // The number keeps files of the same name from different folders apart: the first
            // becomes File0/dog.png and is then asked for as File0/dog.
            const fs::path file = fs::path(fmt::format("File{}", paths.size())) / fs::path(name).filename();
            Resources::MountFiles({{file.string(), ReadFile(name).value()}});
            paths.push_back(fs::path(file).replace_extension());
        } else if (name.ends_with('/')) {
            for (fs::path file : Resources::List(name.substr(0, name.size() - 1)))
                paths.push_back(file.replace_extension());
        } else {
            paths.push_back(name);
        }
    }
    // Without their extensions, neighbours such as dog.json and dog.png turn into the same path.
    // Only repeats side by side are dropped, so a name given again later is shown again.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    if (paths.empty()) throw Error("{} holds nothing", names.front());
    return paths;
}

void AddShadow(const Subject& subject) {
    // A template may bring its own shadow, and a second would darken the floor twice.
    if (subject.node->GetComponentInChildren<BlobShadow>()) return;
    const Ref<Node> node = Node::Create("Shadow", subject.node);
    // The shadow hangs under the subject and is scaled with it, so the scale is divided out: 2
    // wide in the world at scale 2 gives 1, then 1.35 with the rim.
    const Vec3 center = subject.bounds.Center(), size = subject.bounds.Size() / subject.node->WorldScale();
    node->SetPosition({center.x, subject.bounds.min.y, center.z});
    node->AddComponent<BlobShadow>()->size = Vec2(size.x, size.z) * 1.35f;
}

Subject Load(const std::string& name, const Options& options) {
    std::vector<std::string> words = CLI::detail::split(name, '+');
    const std::string path = words.front();
    words.erase(words.begin());
    Subject subject{.name = fs::path(path).filename(), .picture = Resources::Find<Texture>(path)};
    const bool isTemplate = Resources::Exists<Template>(path), isModel = Resources::Exists<ModelData>(path);
    // A path that is both a picture and a model is shown as the model.
    if (subject.picture && !isModel) return subject;
    if (!isTemplate && !isModel) throw Error("there is no template, model or picture \"{}\"", path);

    subject.picture = nullptr;
    subject.node = isTemplate ? Instantiate(path) : Node::Create(subject.name);
    if (!isTemplate) subject.node->AddComponent<Model>()->Load(path);
    // Comes before Style, so that time running on does not move the poses struck there.
    Engine::Current().StepFor(options.seconds);
    Style(*subject.node, words, options.wardrobe);
    if (options.captionByWord && !words.empty()) subject.name = words.back();
    subject.bounds = RenderBounds(*subject.node);
    if (options.clips.empty()) AddShadow(subject);
    // Hidden until its turn in Draw, or subjects would stand in each other's pictures.
    subject.node->SetActive(false);
    return subject;
}

class Sheet {
public:
    // The order matters: Views counts the subjects, DefaultColumns needs the views, and the size
    // needs the columns. The first subject decides for the whole sheet whether cells are
    // picture-sized.
    explicit Sheet(const Options& options) : options(options) {
        for (const std::string& path : ResourcePaths(options.names)) subjects.push_back(Load(path, options));
        if (options.night) Node::Create("Night")->AddComponent<SceneLight>()->lighting = Lighting::Night();
        views = Views();
        columns = options.columns > 0 ? options.columns : DefaultColumns();
        // One model without flags has 6 views in 3 columns; 1600 / 3 is 533, so the limit of 520
        // holds.
        size = options.size > 0 ? options.size : std::min(PageWidth / columns, subjects[0].picture ? 160 : 520);
    }

    Image Draw() {
        Studio studio(size);
        studio.Zoom(options.zoom);
        // All subjects are measured before any is shot, so that they are shown at one scale.
        for (const Subject& subject : subjects)
            if (subject.node) studio.MakeRoomFor(subject.bounds, views);
        for (const Subject& subject : subjects) {
            SetActive(subject.node, true);
            if (subject.picture)
                cells.push_back({subject.picture->GetImage(), subject.name});
            else
                options.clips.empty() ? AddSides(studio, subject) : AddClips(studio, subject);
            SetActive(subject.node, false);
        }
        return LayOutPage(cells, columns, size, Parsed<Color>(options.paper));
    }

private:
    // Yaws given by the user come first, then the profile for clips, then all sides for a lone
    // subject and one view each for several.
    std::vector<View> Views() const {
        std::vector<View> chosen;
        // Clips are seen level unless a pitch is given, which is what makes AddClips draw the
        // floor line.
        for (float yaw : options.yaws) chosen.push_back({yaw, options.clips.empty() ? ThreeQuarters.pitch : 0});
        if (chosen.empty() && !options.clips.empty()) chosen = {Profile};
        if (chosen.empty()) chosen = subjects.size() == 1 ? AllSides : std::vector{ThreeQuarters};
        for (View& view : chosen) view.pitch = options.pitch.value_or(view.pitch);
        return chosen;
    }

    int DefaultColumns() const {
        // One row then holds one clip from one side.
        if (!options.clips.empty()) return options.frames;
        const size_t count = subjects.size() * (subjects[0].picture ? 1 : views.size());
        // Up to 4 cells share a row; beyond that the grid is wider than high: 10 cells give the
        // root of 15, rounded up to 4 columns.
        return count <= 4 ? int(count) : CeilToInt(std::sqrt(count * 1.5));
    }

    Vec3 Target(const Bounds& bounds) const {
        // The option accepts exactly three numbers, so a target that is not empty has all of them.
        return options.target.empty() ? bounds.Center() : Vec3(options.target[0], options.target[1], options.target[2]);
    }

    void AddSides(Studio& studio, const Subject& subject) {
        const Vec3 extent = subject.bounds.Size();
        std::string caption = fmt::format("{}  {:.0f} x {:.0f} x {:.0f}", subject.name, extent.x, extent.y, extent.z);
        if (options.captionByWord) caption = subject.name;
        for (View view : views) {
            Image picture = studio.Shoot(Target(subject.bounds), view);
            // Measured after the first shot, when there is a drawn frame to count, and only for a
            // lone subject.
            if (subjects.size() == 1 && cells.empty())
                caption += fmt::format(", {} triangles", Graphics::Measure().triangles);
            cells.push_back({std::move(picture), caption});
            // Only the first view carries the caption; the others of the subject stay blank.
            caption = "";
        }
    }

    void AddClips(Studio& studio, const Subject& subject) {
        const auto animation = subject.node->GetComponentInChildren<Animation>();
        if (!animation) throw Error("{} has no clips", subject.name);
        const auto clips = options.clips == std::vector<std::string>{"all"} ? animation->ClipNames() : options.clips;
        // The clips are gone through twice. The first pass only gathers the space that all their
        // frames take up, so that a jump stays in the picture and every frame looks at the same
        // target.
        Bounds reach = subject.bounds;
        for (const std::string& clip : clips)
            ForEachFrame(*animation, clip, [&](float) { reach.Include(RenderBounds(*subject.node)); });
        studio.MakeRoomFor(reach, views);
        for (const std::string& clip : clips) {
            for (View view : views) {
                ForEachFrame(*animation, clip, [&](float time) {
                    cells.push_back({view.pitch == 0 ? studio.ShootOverFloor(Target(reach), view)
                                                     : studio.Shoot(Target(reach), view),
                                     fmt::format("{}  {:.2f}", clip, time)});
                });
            }
        }
    }

    /// Poses the model at even steps from the clip's start to its end.
    template <class Visit>
    void ForEachFrame(Animation& animation, const std::string& clip, Visit visit) const {
        const AnimationState* state = animation.State(clip);
        if (!state) throw Error("there is no clip \"{}\" among {}", clip, fmt::join(animation.ClipNames(), " "));
        for (int frame = 0; frame < options.frames; ++frame) {
            // With 8 frames, a clip of 1.4 seconds is shown at 0, 0.2 and so on up to 1.4. A
            // single frame shows the start, the divisor being kept at 1 or more.
            const float time = state->Length() * float(frame) / float(std::max(options.frames - 1, 1));
            animation.SampleClip(clip, time);
            visit(time);
        }
    }

    // Only a reference, so the Options must outlive the Sheet.
    const Options& options;
    std::vector<Subject> subjects;
    std::vector<View> views;
    std::vector<Cell> cells;
    int columns = 1, size = 0;
};

// The app keeps references to these fields and fills them while parsing, so options must live
// until then.
void Declare(CLI::App& app, Options& options) {
    app.add_option("names", options.names, "Resource paths or files; a folder of resources ends with /")->required();
    app.add_option("-o,--out", options.out, "The PNG file to write")->capture_default_str();
    app.add_option("--clip", options.clips, "Clips to show frame by frame, as a,b,c, or all")->delimiter(',');
    app.add_option("--frames", options.frames, "Frames of each clip")->check(CLI::Range(1, 64))->capture_default_str();
    app.add_option("--yaw", options.yaws, "Sides to look from, as a,b,c: 0 is +z, 90 is +x")->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees from above");
    app.add_option("--zoom", options.zoom, "Magnification")->check(CLI::PositiveNumber);
    app.add_option("--at", options.target, "The point to look at, as x,y,z")->delimiter(',')->expected(3);
    app.add_option("--seconds", options.seconds, "Lets a template run first, for its particles");
    app.add_option("--size", options.size, "Pixels per cell")->check(CLI::Range(16, 2048));
    // The range is checked only for a value that the user gives, so the default of 0 still gets
    // through.
    app.add_option("--columns", options.columns, "Cells per row")->check(CLI::Range(1, 64));
    app.add_option("--paper", options.paper, "The background colour")->capture_default_str();
    app.add_option(
        "--wardrobe", options.wardrobe,
        "The folder of models, one a mesh, that name+mesh=texture puts on; name+-node hides, name+clip@seconds poses");
    app.add_flag("--caption-by-word", options.captionByWord, "Captions each cell with the last word after its name");
    app.add_flag("--night", options.night, "Uses the light of the night");
    app.add_option("--resources", options.resources, "The folder of baked resources");
}

int Run(const Options& options) {
    Resources::Mount(options.resources);
    if (const fs::path edition = fs::path(options.resources) / "editions/en"; fs::exists(edition))
        Resources::Mount(edition);
    // Must exist before the Sheet, whose constructor loads the subjects and steps the current
    // engine.
    Engine engine;
    Sheet(options).Draw().SavePng(options.out);
    fmt::print("{}\n", fs::weakly_canonical(options.out).string());
    // Errors that were caught on the way do not stop the sheet from being saved, but the exit code
    // tells of them.
    return TakeCaughtErrors().empty() ? 0 : 1;
}

}  // namespace
}  // namespace sheet

int main(int count, char** words) try {
    CLI::App app("Draws a contact sheet of models, templates, clips or pictures with the game's renderer.");
    sheet::Options options;
    sheet::Declare(app, options);
    CLI11_PARSE(app, count, words);
    return sheet::Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "sheet: {}\n", error.what());
    // Sets an error that ended the run apart from the 1 that Run returns for caught ones.
    return 2;
}
