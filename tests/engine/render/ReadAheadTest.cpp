/*
 * Checks that resources read ahead on other threads give the same pictures, models and errors as
 * loading in place. A test asks with Prefetch, on a Template or for one name, then takes the
 * result with Find or Load and compares it with what was written or with a load in place. The
 * counters and IsAhead tell whether a result came from the read-ahead store or was made anew. The
 * first fixture mounts files from memory. The second mounts a real folder, so that a file can
 * change between the asking and the taking.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

/// A model of one part and one clip: no meshes, so it is finished on the thread that reads it.
constexpr std::string_view Clips = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "tail"}], "animations": [{"name": "wag", "samplers": [], "channels": []}]})";
/// One whose single node names a mesh that is not there.
constexpr std::string_view Dangling = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "tail", "mesh": 0}]})";
/// A triangle in a material of its own file, "a/coat", which names the picture "a/pic".
constexpr std::string_view Dressed = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "body", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"extras": {"material": "a/coat"}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3,
                   "min": [0, 0, 0], "max": [10, 10, 0]}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36,
                 "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAAAAAAAAIEEAAAAAAAAgQQAAAAAAAAAA"}]})";

// Files are mounted with their extensions but asked for without them: "a/pic.png" is found as
// "a/pic". "a/dressed" and "a/worn" hold the same bytes under two names, so one can be read ahead
// and the other in place, and the two compared.
class ReadAheadTest : public RenderFixture {
protected:
    void SetUp() override {
        Resources::MountFiles({{"a/pic.png", picture.EncodePng()},
                               {"a/clips.gltf", std::string(Clips)},
                               {"a/dangling.gltf", std::string(Dangling)},
                               {"a/broken.png", "not a picture"},
                               {"a/dressed.gltf", std::string(Dressed)},
                               {"a/worn.gltf", std::string(Dressed)},
                               {"a/coat.xml", R"(<Material shader="Lit" _Color="#ffffff" _MainTex="a/pic"/>)"}});
    }

    /// What loading gives without reading ahead.
    static std::string ErrorInPlace(const std::string& file, const std::function<void(const std::string&)>& make) {
        // Hands the bytes straight to `make`, past the cache and the read-ahead store, so the
        // message comes from decoding alone. The file must exist, since the result of ReadFile is
        // dereferenced unchecked, and its name is given with the extension.
        return ErrorOf([&] { make(*Resources::ReadFile(file)); });
    }

    const Image picture{2, 3, {10, 20, 30, 255}};
};

TEST_F(ReadAheadTest, WhatATemplateNamesIsMadeAsInPlace) {
    // Any attribute may name resources, several to a value and mixed with other words. Names that
    // are broken, missing or no path at all must not make Prefetch throw.
    const auto layout = Template::FromBytes(
        R"(<Node hint="a/pic 1/2" shape="a/clips"><Node look="a/broken a/dangling a/missing @TEXT/b"/></Node>)",
        "test.xml");
    layout->Prefetch();

    const Ptr<Texture> texture = Resources::Find<Texture>("a/pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetImage(), picture);
    // The same object again, so what was read ahead is kept after the first Find and not made
    // twice.
    EXPECT_EQ(Resources::Find<Texture>("a/pic"), texture);
    const Ptr<ModelData> model = Resources::Find<ModelData>("a/clips");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->parts.size(), 1u);
    EXPECT_EQ(model->parts[0].name, "tail");
    ASSERT_EQ(model->clips.size(), 1u);
    // A missing file gives null, whereas a file that is there but broken throws from Find.
    EXPECT_EQ(Resources::Find<Texture>("a/missing"), nullptr);
}

TEST_F(ReadAheadTest, AModelReadAheadReadsThePicturesOfItsMaterialFilesAheadToo) {
    const auto coat = [](const Ptr<ModelData>& model) {
        return model->parts.at(0).materials.at(0)->GetTexture("_MainTex");
    };
    // The counter runs on through the whole program, so only differences from this value mean
    // anything.
    const uint64_t before = Resources::detail::AskedAhead();
    EXPECT_EQ(coat(Resources::Load<ModelData>("a/worn"))->GetImage(), picture);
    // Loading in place made the model and its picture without one request to read ahead.
    EXPECT_EQ(Resources::detail::AskedAhead(), before);
    // Drops the picture that "a/worn" brought in. Were it still loaded, "a/dressed" would not need
    // to ask for it and the count of two below would not hold.
    Resources::UnloadUnused();

    Resources::Prefetch<ModelData>("a/dressed");
    const Ptr<ModelData> model = Resources::Load<ModelData>("a/dressed");
    // Counted after Load, because the name of the picture is known only once the model and its
    // material file have been read.
    EXPECT_EQ(Resources::detail::AskedAhead() - before, 2u);  // the model, and then the picture it names
    EXPECT_EQ(coat(model)->GetImage(), picture);
    EXPECT_EQ(coat(model), Resources::Find<Texture>("a/pic"));
    // Its vertices were read on that thread too, as they are read in place.
    const Mesh& read = *model->parts.at(0).mesh;
    const Mesh& inPlace = *Resources::Load<ModelData>("a/worn")->parts.at(0).mesh;
    ASSERT_EQ(read.Vertices().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(read.Vertices()[i].position, inPlace.Vertices()[i].position);
    EXPECT_EQ(std::vector(read.Indices().begin(), read.Indices().end()),
              std::vector(inPlace.Indices().begin(), inPlace.Indices().end()));
}

TEST_F(ReadAheadTest, ASceneThatOpensLetsGoOfWhatTheOldOneUsedButNotOfWhatIsReadAheadForIt) {
    // Adds to the earlier mounts and does not replace them: "a/pic" and "a/clips" are still found
    // below.
    Resources::MountFiles({{"Scenes/Next.xml", "<Node name='next'/>"}});
    Resources::Load<Texture>("a/pic");          // by the scene that is left
    Resources::Prefetch<ModelData>("a/clips");  // as the loading window's are, while the program starts
    Scenes::LoadNow("Next");
    // What is read ahead is kept by type and name together, so both are needed to look it up.
    EXPECT_TRUE(Resources::detail::IsAhead(typeid(ModelData), "a/clips"));
    const uint64_t asked = Resources::detail::AskedAhead();
    EXPECT_EQ(Resources::Load<ModelData>("a/clips")->clips.size(), 1u);
    EXPECT_EQ(Resources::detail::AskedAhead(), asked);
    EXPECT_FALSE(Resources::detail::IsAhead(typeid(ModelData), "a/clips")) << "taken from what was read ahead";

    const uint64_t made = Resources::MadeSoFar();
    Resources::Load<Texture>("a/pic");
    // One more was made, so the picture was read again. Had it survived the change of scene, the
    // difference would be 0.
    EXPECT_EQ(Resources::MadeSoFar(), made + 1) << "the picture that only the old scene used was let go";

    Resources::Prefetch<Texture>("a/broken");
    Resources::UnloadUnused();  // as a window that closes does
    // Unloading also drops what was read ahead and never taken, and the error of the broken file
    // goes with it unreported.
    EXPECT_FALSE(Resources::detail::IsAhead(typeid(Texture), "a/broken"));
}

// Prefetch itself stays silent. The error comes out of the first Find, with the same text that
// decoding in place gives.
TEST_F(ReadAheadTest, ABrokenFileFailsWhereItIsAskedFor) {
    Resources::Prefetch<Texture>("a/broken");
    Resources::Prefetch<ModelData>("a/dangling");
    const std::string picture =
        ErrorInPlace("a/broken.png", [](auto& bytes) { Texture::FromBytes(bytes, "a/broken.png"); });
    const std::string model =
        ErrorInPlace("a/dangling.gltf", [](auto& bytes) { ModelData::FromBytes(bytes, "a/dangling.gltf"); });
    // ErrorOf gives an empty string when nothing is thrown, so without these two checks a pair of
    // silent successes would count as equal errors.
    EXPECT_NE(picture, "");
    EXPECT_NE(model, "");
    EXPECT_EQ(ErrorOf([] { Resources::Find<Texture>("a/broken"); }), picture);
    EXPECT_EQ(ErrorOf([] { Resources::Find<ModelData>("a/dangling"); }), model);
}

// The later mount wins for the same name, even over a result already asked for. The two pictures
// differ in size and colour, so a stale one cannot pass for the new one.
TEST_F(ReadAheadTest, AMountMadeMeanwhileHidesWhatWasReadAhead) {
    Resources::Prefetch<Texture>("a/pic");
    const Image other(1, 1, {0, 0, 255, 255});
    Resources::MountFiles({{"a/pic.png", other.EncodePng()}});
    EXPECT_EQ(Resources::Load<Texture>("a/pic")->GetImage(), other);
}

/// Pictures in a folder of their own, so that a test can change a file after it was read ahead.
class ReadAheadFromFolderTest : public ReadAheadTest {
protected:
    // Does not call the SetUp of the base, so the files under "a/" are not there in these tests.
    // The folder is mounted before anything is written, since files are looked for when asked for.
    void SetUp() override {
        Resources::Mount(folder);
        Write("b/pic", picture);
    }
    // The base resets the resources first, so the folder is no longer mounted when it is deleted.
    void TearDown() override {
        ReadAheadTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Takes the name without its extension. The stream is a temporary that closes at the end of
    // the statement, so the file is complete on return.
    void Write(const std::string& name, const Image& image) const {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / (name + ".png"), std::ios::binary) << image.EncodePng();
    }
    /// The threads of this process.
    static int Threads() {
        // Linux lists one entry here for each thread, the calling one included, so tests compare
        // two counts.
        return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")));
    }

    // mkdtemp creates the folder and writes its final name over the XXXXXX, which is why it gets
    // the writable buffer of a string. Each test thus has a folder of its own.
    const std::filesystem::path folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "tamsel-ahead-XXXXXX";
        return std::filesystem::path(mkdtemp(name.data()));
    }();
    const Image other{1, 1, {0, 0, 255, 255}};
};

TEST_F(ReadAheadFromFolderTest, AFewThreadsReadAheadHoweverMuchIsAsked) {
    // The red of each picture is its number, so a result delivered under the wrong name shows up
    // in the last loop.
    for (int i = 0; i < 40; ++i) Write("many/" + std::to_string(i), Image(16, 16, {uint8_t(i), 0, 0, 255}));
    std::thread([] {}).join();  // a sanitizer starts a thread of its own with the process's first
    const int before = Threads();
    for (int i = 0; i < 40; ++i) Resources::Prefetch<Texture>("many/" + std::to_string(i));
    EXPECT_LE(Threads() - before, 3);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Resources::Load<Texture>("many/" + std::to_string(i))->GetImage().At(0, 0).r, i);
}

TEST_F(ReadAheadFromFolderTest, WhatATemplateDoesNotTakeAsItIsBuiltIsLetGo) {
    const auto layout = Template::FromBytes(R"(<Node name="b/pic"/>)", "test.xml");
    layout->Prefetch();
    layout->Instantiate();  // names a node after the picture, and does not draw it
    // The file changes only after the build. If the unused picture were still held, the Load below
    // would give the old one.
    Write("b/pic", other);
    EXPECT_EQ(Resources::Load<Texture>("b/pic")->GetImage(), other);
}

TEST_F(ReadAheadFromFolderTest, WhatOthersReadAheadOutlivesATemplatesBuild) {
    Write("b/later", picture);
    const auto layout = Template::FromBytes(R"(<Node name="b/pic"/>)", "test.xml");
    layout->Prefetch();
    Resources::Prefetch<Texture>("b/later");  // for what comes after the template, as the loading music does
    layout->Instantiate();
    // The build lets go of what its own template asked for and leaves alone what was asked for
    // separately.
    EXPECT_FALSE(Resources::detail::IsAhead(typeid(Texture), "b/pic"));
    EXPECT_TRUE(Resources::detail::IsAhead(typeid(Texture), "b/later"));
    EXPECT_EQ(Resources::Load<Texture>("b/later")->GetImage(), picture);
}

TEST_F(ReadAheadFromFolderTest, AFileIsReadWholeWhateverItHolds) {
    // An empty file, a zero byte in the middle and a large file. The length 3 is given because a
    // string made from a plain literal would end at the zero. Each round overwrites the same file,
    // so ReadFile must not remember the last one.
    for (const std::string& bytes : {std::string(), std::string("a\0b", 3), std::string(100'000, 'x')}) {
        std::ofstream(folder / "b/file.bin", std::ios::binary) << bytes;
        EXPECT_EQ(Resources::ReadFile("b/file.bin"), bytes);
    }
}

}  // namespace
}  // namespace engine
