// The dogs as content/dog/ describes them: what a contact sheet shows too small or too seldom to be trusted.
#include <gtest/gtest.h>

#include "tools/bake/dog/Clip.h"
#include "tools/bake/dog/Coat.h"
#include "tools/bake/dog/Garment.h"
#include "tools/bake/mesh/SurfaceNets.h"

namespace bake::dog {
namespace {

// Built on the first call and then kept, so that the tests share one reading of the content and
// the references Row hands out stay valid.
const Sources& Content() {
    static const Sources sources{Plan("content")};
    return sources;
}

const Element& Row(const std::string& kind, const std::string& name) {
    return Content().Get(kind, name, Content().Standard(kind));
}

// The last column of a bone's world matrix is its position.
Vec3 Place(const Rig& rig, const Clip& clip, float time, int bone) {
    return rig.World(clip.Bones(time), bone)[3];
}

TEST(Mesher, GivesAClosedOutwardSurfaceOfTheRightVolume) {
    Field ball;
    // The ball lies off the origin, so its volume comes out right only if the signed parts beyond
    // it cancel. A radius of 5 gives 4/3 * pi * 125 = 523.6.
    ball.Add(Shape::Ellipsoid({3, 1, -2}, Vec3(5)));
    const Mesh mesh = MeshField(ball, ball.Extent(), 0.3f, 1500);
    EXPECT_LE(mesh.TriangleCount(), 1500u);
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Each triangle spans a tetrahedron with the origin, and a sixth of the triple product is
        // its signed volume. Faces turned inward would make the sum negative.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
        // Sorting the two ends makes both directions of an edge one key. In a closed surface two
        // triangles share it; a count of 1 would be the rim of a hole.
        for (size_t n = 0; n < 3; ++n) ++edges[std::minmax(mesh.indices[i + n], mesh.indices[i + (n + 1) % 3])];
    }
    EXPECT_NEAR(volume, 523.6f, 10);
    for (const auto& [edge, faces] : edges) ASSERT_EQ(faces, 2);
}

TEST(DogClips, PlantedPawsKeepPaceWithTheGroundOnEveryBuild) {
    // The speeds say how fast the ground passes beneath the dog. The negative one belongs to a
    // clip in which the paws slide the other way.
    const std::pair<const char*, float> gaits[] = {
        {"yd_walk", 49}, {"yd_jog", 62}, {"yd_run", 93}, {"yd_sadwalk", 40}, {"yd_bite_to", -64}};
    constexpr float Step = 0.01f;
    for (const Element& build : Content().All("Build")) {
        const Skeleton skeleton(Content(), build);
        const Rig rig(skeleton);
        for (const auto& [name, speed] : gaits) {
            const Clip clip(Content(), Row("Clip", name), rig);
            for (const char* paw : {"L_Finger0Nub", "R_Finger0Nub", "L_Toe0Nub", "R_Toe0Nub"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", build.Text("name"), name, paw));
                const int bone = skeleton.Index(std::string("Bip001_") + paw);
                float planted = 0;
                for (float time = 0; time < clip.Length(); time += Step) {
                    const Vec3 from = Place(rig, clip, time, bone), to = Place(rig, clip, time + Step, bone);
                    // A planted paw moves with the ground, so its own velocity and the speed
                    // cancel. At a speed of 49 it has to shift by -0.49 along z in one step of
                    // 0.01.
                    const Vec3 slip = (to - from) / Step + Vec3(0, 0, speed);
                    if (from.y < 2 && glm::length(slip) < 1) planted += Step;
                }
                // The duty is the share of the clip for which a paw stays down. The sampling
                // misses a little at touchdown and lift, hence the margin: a duty of 0.5 asks for
                // more than 0.44.
                EXPECT_GT(planted / clip.Length(), Row("Clip", name).Child("Gait")->Float("duty") - 0.06f);
            }
        }
    }
}

TEST(DogClips, LoopsCloseAndNoBoneJumps) {
    constexpr float Step = 0.01f;
    for (const char* build : {"A", "F", "H"}) {
        const Skeleton skeleton(Content(), Row("Build", build));
        const Rig rig(skeleton);
        for (const Element& row : Content().All("Clip")) {
            const Clip clip(Content(), row, rig);
            float worst = 0, when = 0;
            std::string culprit;
            auto before = clip.Bones(0);
            // Runs two steps past the end, so that the seam between the last pose and the first is
            // measured like any other step.
            for (float time = Step; time < clip.Length() + 2 * Step; time += Step) {
                const auto after = clip.Bones(time);
                for (size_t bone = 0; bone < after.size(); ++bone) {
                    // The dot product of two unit quaternions is the cosine of half the angle
                    // between them. The absolute value is taken because q and -q are the same
                    // rotation, and the limit of 1 keeps a rounding error from making acos return
                    // NaN.
                    const float turn = 2 * glm::degrees(glm::acos(glm::min(
                                               glm::abs(glm::dot(before[bone].rotation, after[bone].rotation)), 1.0f)));
                    if (!(turn <= worst)) worst = turn, when = time, culprit = skeleton.Bones()[bone].name;
                }
                before = after;
            }
            EXPECT_LT(worst, 35) << build << " " << row.Text("name") << " " << culprit << " at " << when;
        }
    }
}

TEST(DogClips, PawsAndHeadStayAboveTheFloor) {
    for (const char* breed : {"shiba", "labrador", "chihuahua", "poodle"}) {
        const Dog dog = MakeDog(Content(), Row("Breed", breed));
        const Rig rig(dog.skeleton);
        for (const char* part : {"foot", "head"}) {
            // The part is fitted to the breed's own skeleton before it is posed. With 400
            // triangles it stays cheap to skin again for each sample of each clip.
            Mesh mesh = dog.skeleton.Fit(dog.parts.at(part));
            Simplify(mesh, 400);
            for (const Element& row : Content().All("Clip")) {
                const Clip clip(Content(), row, rig);
                // Starting from 0, the floor, only what sinks below it is recorded. Up to 1.2 is
                // let through.
                float lowest = 0;
                for (float time = 0; time < clip.Length(); time += 0.1f)
                    lowest = glm::min(lowest, rig.Skinned(mesh, clip.Bones(time)).Extent().min.y);
                EXPECT_GT(lowest, -1.2f) << breed << " " << part << " " << row.Text("name");
            }
        }
    }
}

TEST(DogClips, AMoodLeavesTheBodyAndTheEyesToTheClipBeneath) {
    const Skeleton skeleton(Content(), Row("Build", "A"));
    for (const GltfClip& clip : MakeClips(Content(), skeleton)) {
        ASSERT_FALSE(clip.channels.empty()) << clip.name;
        if (!clip.name.starts_with("f_")) continue;
        // The node of a channel is used as an index into Bones(), so the clips must number their
        // nodes as the skeleton does.
        for (const GltfChannel& channel : clip.channels) {
            const std::string& bone = skeleton.Bones()[channel.node].name;
            // A clip whose name starts with f_ may move bones on the head, but not the head bone
            // itself. Eyes are left to f_sleep alone.
            EXPECT_TRUE(skeleton.OnHead(channel.node) && bone != HeadBone) << clip.name << " " << bone;
            EXPECT_TRUE(clip.name == "f_sleep" || !bone.ends_with("_eye")) << clip.name;
        }
    }
}

TEST(DogCoats, AMarkPaintedOnOneBreedLiesInTheSamePlaceOnAnother) {
    // White fur, black marks and no grain leave only values near 1 and near 0, so the limits below
    // can be tight.
    const Element socks = ParseXml(R"(<Coat coat="#fff" grain="0" marks="socks+muzzle:#000"/>)", "test");
    // The coat is painted with the labrador's shape but read at the pomeranian's texture
    // coordinates, which works only as long as both breeds share one layout.
    const Image coat = PaintCoat(Content(), socks, MakeDog(Content(), Row("Breed", "labrador")));
    const Dog other = MakeDog(Content(), Row("Breed", "pomeranian"));
    for (const Vertex& vertex : other.parts.at("foot").vertices) {
        // Above this height the sock may end, so the paint there proves nothing. The head is cut
        // off at 41 likewise, to leave out the muzzle.
        if (vertex.position.y > 4) continue;
        ASSERT_LT(coat.Sample(vertex.uv).r, 0.1f);
    }
    for (const Vertex& vertex : other.parts.at("ear").vertices) ASSERT_GT(coat.Sample(vertex.uv).r, 0.9f);
    for (const Vertex& vertex : other.parts.at("head").vertices) {
        if (vertex.position.y < 41) continue;
        ASSERT_GT(coat.Sample(vertex.uv).r, 0.9f);
    }
}

TEST(DogCoats, TheFurTintFindsCoatAndRuffAtItsTwoPixels) {
    const Element& collie = Row("Breed", "borderCollie");
    const Image coat = PaintCoat(Content(), collie, MakeDog(Content(), collie));
    // Compared exactly, so neither grain nor a mark may touch these two pixels.
    EXPECT_EQ(coat.At(35, 375), collie.Color("coat"));
    EXPECT_EQ(coat.At(165, 385), collie.Color("furColor"));
}

TEST(DogGarments, CoverThePartsThatTheyHide) {
    const std::pair<const char*, const char*> cases[] = {{"tee", "chest"}, {"shorts", "bottom"}, {"sneakers", "foot"}};
    const Dog dog = MakeDog(Content(), Row("Breed", "labrador"));
    const Body body(Content(), Row("Build", "B"));
    for (const auto& [garment, part] : cases) {
        const Mesh cloth = MakeGarment(Row("Garment", garment), body, dog.skeleton);
        // The garment's shell as a field, low inside and rising outward. A vertex of the hidden
        // part has to lie within it, or less than 0.3 beyond, or it would show through the cloth.
        const Field region = Form(*Row("Garment", garment).Child("Shell")).field;
        ASSERT_GT(cloth.TriangleCount(), 500u);
        for (const Vertex& vertex : dog.parts.at(part).vertices)
            ASSERT_LT(region(vertex.position), 0.3f)
                << garment << " " << vertex.position.x << " " << vertex.position.y << " " << vertex.position.z;
    }
}

TEST(DogSources, AFaultNamesItsLine) {
    const Skeleton skeleton(Content(), Row("Build", "A"));
    const Rig rig(skeleton);
    for (const char* line : {R"(<Key t="0.5" haed="10"/>)", R"(<Key t="2"/>)", R"(<Key t="0.5" pose="nothing"/>)",
                             R"(<Wave taill="3"/>)", R"(<Gait speed="1" duty="0.5" lift="1" phases="0 0.5"/>)"}) {
        try {
            // The line break puts the faulty element on the second line, behind a valid Clip. Some
            // lines misspell an attribute, one puts a key at 2 in a clip of length 1, and one
            // names a pose that does not exist.
            Clip(Content(), ParseXml(fmt::format("<Clip length=\"1\">\n{}</Clip>", line), "x.xml"), rig);
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("x.xml:2:")) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake::dog
