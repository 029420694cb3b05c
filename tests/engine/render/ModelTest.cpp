/*
 * Builds a tiny glTF model in memory and follows it through loading, cloning, merging, skinning
 * and drawing. ModelFile puts the description and its binary data together, and tests swap one
 * piece of the text to get a variant or a broken file. Most meshes have so few vertices that a
 * bone's move can be read off the bounds. Drawing is judged by a DrawList's calls, by the
 * triangles that Graphics::Measure counts or by a Window's picture.
 */
#include "engine/render/Model.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

#include "engine/animation/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

/// A triangle whose top corner hangs on the bone "tip" and whose base on "root", and a clip that lifts the tip by 10.
constexpr std::string_view Description = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "root", "children": [1]}, {"name": "tip", "translation": [0, 10, 0]},
              {"name": "skin", "mesh": 0, "skin": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 5}, "material": 0}]}],
    "materials": [{"extras": {"shader": "Unlit", "_Gloss": 0.5, "_Color": [1, 0, 0, 1]}}],
    "skins": [{"joints": [0, 1], "inverseBindMatrices": 2}],
    "animations": [{"name": "lift", "samplers": [{"input": 3, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC4", "count": 3},
                  {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "type": "MAT4", "count": 2},
                  {"bufferView": 0, "byteOffset": 212, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 0, "byteOffset": 220, "componentType": 5126, "type": "VEC3", "count": 2},
                  {"bufferView": 0, "byteOffset": 244, "componentType": 5121, "type": "VEC4", "count": 3}],
    "bufferViews": [{"buffer": 0, "byteLength": 256}], "buffers": [{"byteLength": 256}]})";

// Packs values without gaps, which the offsets in Description count on: three Vec3 take 36 bytes,
// three Vec4 bring it to 84, two Mat4 to 212, two floats to 220, two Vec3 to 244 and the joints to
// 256.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// The file, with one piece of its description replaced.
std::string ModelFile(std::string_view piece = "", std::string_view replacement = "") {
    std::string json(Description);
    // Only the first match is replaced. An empty piece is found at 0 and changes nothing, while a
    // piece that isn't in the text makes replace throw, so a test can't quietly use the unaltered
    // file.
    json.replace(json.find(piece), piece.size(), replacement);
    // Chunks of a binary glTF must have a length divisible by 4, and the text chunk is padded with
    // spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // In order: positions, weights, inverse bind matrices, the clip's times, its two positions and
    // the joints. Each joint number is four bytes in one, so the 1 puts the top corner on the
    // second joint, and the matrix with -10 takes that corner to the tip's origin.
    const std::string data = Bytes<Vec3>({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}) +
                             Bytes<Vec4>({{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}) +
                             Bytes<Mat4>({Mat4(1), Compose({0, -10, 0}, NoRotation, Vec3(1))}) + Bytes<float>({0, 1}) +
                             Bytes<Vec3>({{0, 10, 0}, {0, 20, 0}}) + Bytes<uint32_t>({0, 1, 0});
    const auto number = [](size_t value) { return Bytes({uint32_t(value)}); };
    // 28 is the 12 bytes of the file's header plus 8 for each of two chunk headers. "BIN\0" needs
    // its length given, as the zero would otherwise end the string.
    return "glTF" + number(2) + number(28 + json.size() + data.size()) + number(json.size()) + "JSON" + json +
           number(data.size()) + std::string("BIN\0", 4) + data;
}

class ModelTest : public RenderFixture {
protected:
    // Files mounted later by a test come on top of this one: "flag" still loads after "own" or
    // "rigid" has been mounted.
    void SetUp() override { Resources::MountFiles({{"flag.glb", ModelFile()}}); }

    // Build returns a node that holds what the markup describes, so the model is its first child.
    // `inside` is placed within the Model element.
    static Ref<Node> Flag(const std::string& inside = "") {
        return Build(R"(<Model src="flag">)" + inside + "</Model>")->Child(0);
    }
    static Ref<SkinnedMeshRenderer> Skin(Ref<Node> model) {
        return model->GetComponentInChildren<SkinnedMeshRenderer>();
    }
};

TEST_F(ModelTest, BuildsNodesMaterialsAndClips) {
    const auto flag = Flag(R"(<With.Animation clip="lift"/>)");
    const auto material = Skin(flag)->SharedMaterial();
    EXPECT_EQ(material->GetShader()->Name(), "Unlit");
    EXPECT_EQ(material->GetFloat("_Gloss"), 0.5f);
    EXPECT_EQ(material->GetColor(), Color::Hex(0xff0000));
    // The file has no normals, so this one was worked out from the triangle.
    EXPECT_TRUE(IsNear(Skin(flag)->GetMesh()->Vertices()[0].normal, {0, 0, -1}));
    EXPECT_TRUE(IsNear(RenderBounds(*flag).max, {10, 10, 0}));

    // The markup must have set up the Animation that the model brings, not added a second one.
    EXPECT_EQ(flag->GetComponents<Animation>().size(), 1);
    flag->SetPosition({100, 0, 0});
    // The clip ends after one second with the tip at 20, and that pose must still stand a second
    // later. The move of 100 along x carries the bones with it.
    engine.StepFor(2);
    EXPECT_TRUE(IsNear(RenderBounds(*flag).max, {110, 20, 0}));
}

TEST_F(ModelTest, APartNamedDotIsTheModelsOwnNode) {
    Resources::MountFiles({{"own.glb", ModelFile(R"("name": "skin")", R"("name": ".")")}});
    const auto node = Build(R"(<Model src="own"/>)")->Child(0);
    EXPECT_TRUE(node->GetComponent<Renderer>());
    // Loading another model into the node has to take away what the first one put on it. The two
    // children left are the flag's own "root" and "skin".
    node->GetComponent<Model>()->Load("flag");
    EXPECT_FALSE(node->GetComponent<Renderer>());
    EXPECT_EQ(node->ChildCount(), 2);
}

TEST_F(ModelTest, AClonedOrReboundMeshFollowsItsNewSkeleton) {
    const auto source = Flag(), clone = source->Clone();
    // Halfway through the clip the tip stands at 15, in the clone alone. A height of 15 therefore
    // means that a mesh hangs on the clone's bones, and 10 that it hangs on the source's.
    clone->GetComponent<Animation>()->SampleClip("lift", 0.5f);
    const auto garment = Node::Create("garment")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(garment->AdoptMesh(*Skin(source), *clone));
    EXPECT_NEAR(Skin(source)->WorldBounds().max.y, 10, 0.01);
    EXPECT_NEAR(Skin(clone)->WorldBounds().max.y, 15, 0.01);
    EXPECT_NEAR(garment->WorldBounds().max.y, 15, 0.01);

    clone->Find("root/tip")->DestroyNow();
    // With a bone missing, AdoptMesh reports false but still leaves a usable mesh, its top corner
    // back at the bind height of 10.
    EXPECT_FALSE(garment->AdoptMesh(*Skin(source), *clone));
    EXPECT_NEAR(garment->WorldBounds().max.y, 10, 0.01);
}

TEST_F(ModelTest, MergedPartsKeepTheirBones) {
    using enum SkinnedMeshRenderer::MergeMode;
    const auto left = Flag(), right = Flag();
    // The left part comes twice, so its two bones must be shared: with the right part's two that
    // makes four, not six. The vertices are not shared, which gives nine and a last index of 8.
    const std::vector parts{Skin(left), Skin(left), Skin(right)};
    const auto merged = Node::Create("merged")->AddComponent<SkinnedMeshRenderer>();
    for (const auto& [mode, count] : {std::pair{OneMaterial, 1u}, {KeepMaterials, 3u}}) {
        merged->Merge(parts, mode);
        // The bone is moved after the merge, so the bounds show that the merged mesh follows the
        // parts' living bones rather than a pose frozen into it.
        right->Find("root/tip")->SetPosition({50, 40, 0});
        EXPECT_EQ(merged->GetMesh()->SubMeshes().size(), count);
        EXPECT_EQ(merged->SharedMaterials().size(), count);
        EXPECT_EQ(merged->Bones().size(), 4);
        EXPECT_EQ(merged->GetMesh()->Indices().back(), 8);
        EXPECT_TRUE(IsNear(merged->WorldBounds().max, {50, 40, 0}));
    }
    merged->Merge({}, OneMaterial);
    EXPECT_TRUE(merged->SharedMaterials().empty());
    EXPECT_EQ(merged->GetMesh()->TriangleCount(), 0);
}

TEST_F(ModelTest, AFarMeshDrawsItsLighterFormsAndMergedPartsKeepThem) {
    Build(R"(<Camera fieldOfView="60" position="0 0 -20"/>)");
    const auto heavy = Flag(), plain = Flag();
    // This is a copy, so the added triangles don't reach the mesh of `plain`, which keeps its
    // single one.
    MeshData data = Skin(heavy)->GetMesh()->Data();
    data.indices.insert(data.indices.end(), {0, 1, 1, 0, 1, 2});  // two more triangles stand in for the full form
    data.subMeshes = {{0, 9}};
    // One lighter form with one part: three indices from 0, wrong by at most 0.5 units. The heavy
    // mesh thus draws three triangles near and one far.
    data.lighter = {{{0, 3, 0.5f}}};
    Skin(heavy)->SetMesh(New<Mesh>(data));
    const auto merged = Node::Create("merged")->AddComponent<SkinnedMeshRenderer>();
    const std::vector parts{Skin(heavy), Skin(plain)};
    merged->Merge(parts, SkinnedMeshRenderer::MergeMode::KeepMaterials);
    // The parts themselves are hidden, or Measure would count their triangles too.
    for (const auto& part : {heavy, plain}) part->SetActive(false);
    EXPECT_EQ(merged->GetMesh()->TriangleCount(), 4);
    EXPECT_EQ(Graphics::Measure().triangles, 4) << "near";
    Camera::Main()->GetNode().SetPosition({0, 0, -5000});
    EXPECT_EQ(Graphics::Measure().triangles, 2)
        << "far: the lighter form, and the full one of a part that has no other";

    merged->Merge(parts, SkinnedMeshRenderer::MergeMode::OneMaterial);
    // With one material there is a single part to draw, so the whole mesh changes form at once and
    // must go by the largest error in it.
    ASSERT_EQ(merged->GetMesh()->Data().lighter.size(), 1u);
    EXPECT_EQ(merged->GetMesh()->Data().lighter[0][0].error, 0.5f) << "as far as its worst part";
    EXPECT_EQ(Graphics::Measure().triangles, 2);
    Camera::Main()->GetNode().SetPosition({0, 0, -20});
    EXPECT_EQ(Graphics::Measure().triangles, 4);

    // The full form has 3 + 6 = 9 triangles and the lighter one 1 + 6 = 7.
    const std::vector many{parts[0], parts[1], parts[1], parts[1], parts[1], parts[1], parts[1]};
    merged->Merge(many, SkinnedMeshRenderer::MergeMode::OneMaterial);
    EXPECT_EQ(merged->GetMesh()->Data().lighter.size(), 1u) << "a mix that saves two of nine triangles is kept";
}

TEST_F(ModelTest, AFloorThatReachesBehindTheCameraIsThinnedAsNearAsItShows) {
    // Pitched down by 30 degrees with 60 degrees of view, the lower edge looks 60 degrees down. It
    // meets the floor about 1155 units away, which is 1000 deep along the view.
    Build(R"(<Camera fieldOfView="60" position="0 1000 0" rotation="30 0 0"/>)");
    MeshData data;
    for (const Vec2 at : {Vec2(-3000, -3000), Vec2(3000, -3000), Vec2(3000, 3000), Vec2(-3000, 3000)})
        data.vertices.push_back({.position = {at.x, 0, at.y}});
    data.indices = {0, 2, 1, 0, 3, 2, 0, 2, 1, 0, 3, 2};  // the full form twice over
    // The lighter form is the first six indices, two of the four triangles, with an error of one
    // unit: small from a thousand units off, but not from one.
    data.lighter = {{{0, 6, 1}}};
    const auto floor = Build("<MeshRenderer/>")->GetComponentInChildren<MeshRenderer>();
    floor->SetMesh(New<Mesh>(std::move(data)));
    floor->SetMaterial(New<Material>());
    EXPECT_EQ(Graphics::Measure().triangles, 2) << "the floor within the view lies a thousand units off at the nearest";
    Camera::Main()->GetNode().SetPosition({0, 1, 0});
    EXPECT_EQ(Graphics::Measure().triangles, 4) << "a unit below the camera, it draws every triangle";
}

TEST_F(ModelTest, ARigidMeshLetsItsVerticesGoOnceDrawnAndReadsThemAgainWhenNeeded) {
    // Without its skin the node gets a plain MeshRenderer, whose vertices aren't needed on the
    // processor after they have been sent.
    Resources::MountFiles({{"rigid.glb", ModelFile(R"("mesh": 0, "skin": 0)", R"("mesh": 0)")}});
    Build(R"(<Camera fieldOfView="60" position="0 5 -20" background="#000000"/>)");
    const Ptr<Mesh> mesh = Build(R"(<Model src="rigid"/>)")->GetComponentInChildren<MeshRenderer>()->GetMesh();
    const Ref<Node> skinned = Flag();
    ASSERT_TRUE(mesh->HoldsData());
    Image first;
    {
        // The block ends the first window and its context before the second is made. By then the
        // vertices have been let go, so the second picture can match only if they were read again.
        Window window;
        first = window.Capture();
        EXPECT_FALSE(mesh->HoldsData());
        EXPECT_TRUE(Skin(skinned)->GetMesh()->HoldsData()) << "a skinned mesh is posed from them every frame";
    }
    // The background is black, so any other pixel proves that something was drawn and that the
    // comparison below isn't between two empty pictures.
    EXPECT_NE(first, Image(first.Width(), first.Height(), {0, 0, 0, 255})) << "the triangle shows";
    Window window;  // a new context, to which everything is sent again
    EXPECT_EQ(window.Capture(), first);
    EXPECT_FALSE(mesh->HoldsData());
    EXPECT_EQ(mesh->Vertices()[1].position, Vec3(0, 10, 0)) << "read again for whatever needs them";
    EXPECT_TRUE(mesh->HoldsData());
}

TEST_F(ModelTest, TheQualityKeepsTheStrongestBonesOfEachVertex) {
    using enum SkinnedMeshRenderer::SkinQuality;
    MeshData data;
    data.vertices = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}};
    data.indices = {0, 1, 2};
    // The weights are out of order on purpose: the strongest bone stands second and "up", the
    // first, is the weakest of three. Taking the first ones instead of the strongest would give
    // other tops. With all bones, x reaches 1 + 0.3 * 10 = 4 and y reaches 1 + 0.2 * 10 = 3.
    data.weights.assign(3, {.bones = {2, 0, 1, 0}, .weights = {0.2f, 0.5f, 0.3f, 0}});
    data.bindPoses.assign(3, Mat4(1));
    const auto skin = Node::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(New<Mesh>(std::move(data)));
    std::vector<Ref<Node>> bones{Node::Create("still"), Node::Create("right"), Node::Create("up")};
    bones[1]->SetPosition({10, 0, 0});
    bones[2]->SetPosition({0, 10, 0});
    skin->SetBones(bones);
    for (const auto& [quality, top] : {std::pair{Auto, Vec3{4, 3, 0}},
                                       {Bones4, Vec3{4, 3, 0}},
                                       {Bones2, Vec3{4.75f, 1, 0}},  // 0.5 and 0.3, scaled to 5/8 and 3/8
                                       {Bone1, Vec3{1, 1, 0}}}) {
        skin->SetQuality(quality);
        EXPECT_TRUE(IsNear(skin->WorldBounds().max, top)) << static_cast<int>(quality);
    }
}

TEST_F(ModelTest, AVertexBetweenTwoBonesFollowsTheirBlendedPose) {
    Build(R"(<Camera layers="0"/>)");
    MeshData data;
    // A depth of 90 keeps the triangle in front of the camera. Two of the vertices give no normal
    // and get one that points up.
    data.vertices = {{.position = {2, 0, 90}, .normal = {1, 0, 0}}, {.position = {0, 0, 90}}, {.position = {0, 1, 90}}};
    data.indices = {0, 1, 2};
    data.weights = {{.bones = {0, 1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}},
                    {.bones = {1, 0, 0, 0}},
                    {.bones = {0, 1, 0, 0}, .weights = {0.25f, 0.75f, 0, 0}}};
    // The second bone is turned a quarter about z and lifted by 4; its bind pose undoes a shift of 1 along x.
    data.bindPoses = {Mat4(1), Compose({-1, 0, 0}, NoRotation, Vec3(1))};
    const auto skin = Node::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(New<Mesh>(std::move(data)));
    skin->SetMaterial(New<Material>("Unlit"));
    const std::vector<Ref<Node>> bones{Node::Create("still"), Node::Create("turned")};
    bones[1]->SetPosition({0, 4, 0});
    bones[1]->SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)));
    skin->SetBones(bones);

    DrawList list;
    list.Begin(*Camera::Main());
    skin->Draw(list);
    list.Finish();
    ASSERT_EQ(list.Calls().size(), 1u);
    const auto posed = list.Calls()[0].mesh->Vertices();
    // Half of (2, 0) and half of the turned bone's (0, 5); the normal is turned halfway, not normalised.
    EXPECT_TRUE(IsNear(posed[0].position, {1, 2.5f, 90}));
    EXPECT_TRUE(IsNear(posed[0].normal, {0.5f, 0.5f, 0}));
    // Bound fully to the second bone: (0, 0) shifts to (-1, 0), turns to (0, -1) and is lifted to
    // (0, 3).
    EXPECT_TRUE(IsNear(posed[1].position, {0, 3, 90}));
    EXPECT_TRUE(IsNear(posed[1].normal, {-1, 0, 0})) << "the turn of its one bone";
    // A quarter of (0, 1) and three quarters of the turned bone's (-1, 3).
    EXPECT_TRUE(IsNear(posed[2].position, {-0.75f, 2.5f, 90}));
    EXPECT_TRUE(IsNear(posed[2].normal, {-0.75f, 0.25f, 0}));
}

TEST_F(ModelTest, APosedCopyDrawsWithTheIndicesOfTheMeshItPoses) {
    Build(R"(<Camera layers="0"/>)");
    MeshData data;
    data.vertices = {{.position = {0, 0, 90}}, {.position = {1, 0, 90}}, {.position = {0, 1, 90}}};
    data.indices = {0, 1, 2};
    data.weights.assign(3, {});
    data.bindPoses = {Mat4(1)};
    const auto owner = New<Mesh>(data);
    const auto skin = Node::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(owner);
    skin->SetMaterial(New<Material>("Unlit"));
    skin->SetBones({Node::Create("bone")});
    DrawList list;
    list.Begin(*Camera::Main());
    skin->Draw(list);
    list.Finish();
    ASSERT_EQ(list.Calls().size(), 1u);
    const Mesh& posed = *list.Calls()[0].mesh;
    // Equal addresses show that the posed mesh reads the owner's indices, so a pose needs new
    // vertices only.
    EXPECT_EQ(posed.Indices().data(), owner->Indices().data()) << "not copied";
    EXPECT_EQ(posed.Data().indices.capacity(), 0u);

    Mesh copy;
    // Borrowed indices must be checked against the new vertices: the owner's reach 2, but only one
    // vertex is given. In the next case a part of six indices is asked of an owner that has three.
    EXPECT_THROW(copy.SetData({.vertices = {data.vertices[0]}}, owner), Error) << "an index beyond its vertices";
    EXPECT_THROW(copy.SetData({.vertices = data.vertices, .subMeshes = {{0, 6}}}, owner), Error)
        << "a part beyond the indices";
}

TEST_F(ModelTest, RefusesMalformedFilesByName) {
    // The variants each break one rule and leave the rest as it was: a node that is its own child,
    // say, or joints at byte 248, whose 12 bytes would end at 260 in a buffer of 256.
    const std::string files[] = {
        "",
        ModelFile().substr(0, 900),
        ModelFile(R"("children": [1])", R"("children": [0])"),
        ModelFile(R"("mesh": 0)", R"("mesh": 7)"),
        ModelFile(R"("count": 3)", R"("count": 3000)"),
        ModelFile(R"("byteOffset": 244)", R"("byteOffset": 248)"),
        ModelFile(R"("joints": [0, 1])", R"("joints": [0])"),
        ModelFile(R"("material": 0)", R"("indices": 0)"),
        ModelFile(R"("material": 0)", R"("indices": 99)"),
        ModelFile(R"("node": 1)", R"("node": 9)"),
        ModelFile(R"("buffers": [{)", R"("buffers": [{"uri": "CMakeLists.txt", )"),
        ModelFile(R"("skins")", R"("images": [{"bufferView": 9, "mimeType": "image/png"}], "skins")"),
    };
    // "bad.glb: " is nine characters long, and the pointer difference prints the index of the file
    // that failed.
    for (const std::string& file : files)
        EXPECT_EQ(ErrorOf([&] { ModelData::FromBytes(file, "bad.glb"); }).substr(0, 9), "bad.glb: ") << &file - files;
}

}  // namespace
}  // namespace engine
