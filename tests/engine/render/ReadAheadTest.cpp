#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"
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

class ReadAheadTest : public RenderFixture {
protected:
    void SetUp() override {
        Resources::MountFiles({{"a/pic.png", picture.EncodePng()},
                               {"a/clips.gltf", std::string(Clips)},
                               {"a/dangling.gltf", std::string(Dangling)},
                               {"a/broken.png", "not a picture"}});
    }

    /// What loading gives without reading ahead.
    static std::string ErrorInPlace(const std::string& file, const std::function<void(const std::string&)>& make) {
        return ErrorOf([&] { make(*Resources::ReadFile(file)); });
    }

    const Image picture{2, 3, {10, 20, 30, 255}};
};

TEST_F(ReadAheadTest, WhatATemplateNamesIsMadeAsInPlace) {
    const auto layout = Template::FromBytes(
        R"(<Node hint="a/pic 1/2" shape="a/clips"><Node look="a/broken a/dangling a/missing @TEXT/b"/></Node>)",
        "test.xml");
    layout->Prefetch();

    const Ptr<Texture> texture = Resources::Find<Texture>("a/pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetImage(), picture);
    EXPECT_EQ(Resources::Find<Texture>("a/pic"), texture);
    const Ptr<ModelData> model = Resources::Find<ModelData>("a/clips");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->parts.size(), 1u);
    EXPECT_EQ(model->parts[0].name, "tail");
    ASSERT_EQ(model->clips.size(), 1u);
    EXPECT_EQ(Resources::Find<Texture>("a/missing"), nullptr);
}

TEST_F(ReadAheadTest, ABrokenFileFailsWhereItIsAskedFor) {
    Resources::Prefetch<Texture>("a/broken");
    Resources::Prefetch<ModelData>("a/dangling");
    const std::string picture =
        ErrorInPlace("a/broken.png", [](auto& bytes) { Texture::FromBytes(bytes, "a/broken.png"); });
    const std::string model =
        ErrorInPlace("a/dangling.gltf", [](auto& bytes) { ModelData::FromBytes(bytes, "a/dangling.gltf"); });
    EXPECT_NE(picture, "");
    EXPECT_NE(model, "");
    EXPECT_EQ(ErrorOf([] { Resources::Find<Texture>("a/broken"); }), picture);
    EXPECT_EQ(ErrorOf([] { Resources::Find<ModelData>("a/dangling"); }), model);
}

TEST_F(ReadAheadTest, AMountMadeMeanwhileHidesWhatWasReadAhead) {
    Resources::Prefetch<Texture>("a/pic");
    const Image other(1, 1, {0, 0, 255, 255});
    Resources::MountFiles({{"a/pic.png", other.EncodePng()}});
    EXPECT_EQ(Resources::Load<Texture>("a/pic")->GetImage(), other);
}

}  // namespace
}  // namespace engine
