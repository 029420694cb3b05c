// Cameras, materials, sorting and batching: all that works without a GL context.
#include <functional>

#include "engine/core/Screen.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using CameraTest = RenderFixture;
using MaterialTest = RenderFixture;
using DrawListTest = RenderFixture;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    // A turned and scaled camera with an offset viewport leaves no term at its neutral value, so a
    // conversion that forgets one of them breaks a round trip.
    for (const std::string lens : {R"(fieldOfView="60")", R"(orthographic="true" nearClip="-50")"}) {
        const auto camera = Build(R"(<Camera position="10 200 -300" rotation="20 30 5" scale="3" )" + lens +
                                  R"( viewport="0.1 0.2 0.5 0.8"/>)")
                                ->GetComponentInChildren<Camera>();
        const Vec3 point(150, 20, 90), screen = camera->WorldToScreen(point);
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(screen), point));
        // The ray is measured from its own origin, not from the camera's position, so that the
        // check also holds for the orthographic lens, whose rays start at different places.
        const Ray ray = camera->ScreenRay(screen);
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, point)), point));
        // The expected x and y come from clip space, divided by w and moved from -1..1 to 0..1.
        // The third part is the screen's z, because both conversions carry the same depth there
        // and not the projection's.
        const Vec4 clip = camera->Projection() * camera->WorldToView() * Vec4(point, 1);
        EXPECT_TRUE(IsNear({Vec2(clip) / clip.w * 0.5f + 0.5f, screen.z}, camera->WorldToViewport(point), 0.001f));
    }
}

TEST_F(CameraTest, TheScreenStartsAtTheBottomLeft) {
    const auto camera = Build(R"(<Camera fieldOfView="90" rotation="0 90 0"/>)")->GetComponentInChildren<Camera>();
    // Turned by 90 degrees the camera looks along +x with -z to its right. The point is therefore
    // 100 deep, 100 up and 50 to the right. At 90 degrees half the view's height is also 100
    // there, so the point sits on the top edge, and 50 to the right is a quarter of the screen's
    // height.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({100, 100, -50}),
                       {Screen::Width() / 2 + Screen::Height() / 4, Screen::Height(), 100}));
}

TEST_F(CameraTest, ABoxShowsWithinTheRectangleAroundItsCornersUnlessItReachesBehindAPerspectiveView) {
    const auto camera = Build(R"(<Camera fieldOfView="90" rotation="0 90 0"/>)")->GetComponentInChildren<Camera>();
    // With the camera looking along +x, the smaller z is further right. That is why the box's min
    // corner lands at the rectangle's right edge and bottom, and the corner with z = 30 at its
    // left edge and top.
    const Bounds box{{100, -20, -30}, {140, 20, 30}};
    const std::optional<Rect> shown = camera->ScreenRectOf(box);
    ASSERT_TRUE(shown);
    // The near face is the larger: it spans the rectangle.
    EXPECT_TRUE(IsNear(camera->WorldToScreen(box.min), Vec3(shown->Max().x, shown->Min().y, 100)));
    EXPECT_TRUE(IsNear(camera->WorldToScreen({100, 20, 30}), Vec3(shown->Min().x, shown->Max().y, 100)));
    EXPECT_TRUE(shown->Contains(Vec2(camera->WorldToScreen(box.Center()))));
    // A box whose near face is 5 units ahead gets no rectangle, just like the next one, which
    // starts 50 units behind the camera.
    EXPECT_FALSE(camera->ScreenRectOf({{5, -20, -30}, {140, 20, 30}}));
    EXPECT_FALSE(camera->ScreenRectOf({{-50, -20, -30}, {140, 20, 30}}));
    // Without a perspective divide, points behind the camera still project to sensible places, so
    // the same box now has a rectangle.
    camera->orthographic = true;
    EXPECT_TRUE(camera->ScreenRectOf({{-50, -20, -30}, {140, 20, 30}}));
}

TEST_F(CameraTest, FindsCamerasByDepthAndLayer) {
    const auto scene = Build(R"(<Camera name="ui" depth="-1" interface="true" layers="5"/>
                                <Camera name="late" depth="2"/> <Camera name="early" depth="1"/>)");
    EXPECT_EQ(Camera::ForLayer(5)->GetNode().Name(), "ui");
    // The lowest depth wins among the ordinary cameras: "ui" has -1 but is an interface camera,
    // and "late" was built before "early", so neither the bare depth nor the order of building
    // decides.
    EXPECT_EQ(Camera::Main()->GetNode().Name(), "early");
    scene->Find("early")->DestroyNow();
    EXPECT_EQ(Camera::Main()->GetNode().Name(), "late");
}

TEST_F(MaterialTest, ReadsFilesAndKeepsValuesAcrossShaders) {
    Resources::MountFiles({{"wood.png", Image(2, 3).EncodePng()},
                           {"Shaders/My/Wall.xml", R"(<Shader base="Cutout"><Float name="_Wave" value="2"/></Shader>)"},
                           {"m.xml", R"(<Material shader="My/Wall" _Color="#ff0000" _MainTex="wood" tiling="4 2"/>)"}});
    const auto material = Resources::Load<Material>("m");
    EXPECT_EQ(material->GetShader()->Name(), "My/Wall");
    EXPECT_EQ(material->Queue(), RenderQueue::Cutout);
    EXPECT_EQ(material->GetFloat("_Wave"), 2);
    EXPECT_EQ(material->TextureScale(), Vec2(4, 2));
    // A change of shader drops the values that the new one doesn't declare, here _Wave, and keeps
    // those that it shares with the old one: the colour and the picture.
    material->SetShader("Transparent");
    EXPECT_FALSE(material->HasParameter("_Wave"));
    EXPECT_EQ(material->GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(material->MainTexture()->Height(), 3);
}

TEST_F(MaterialTest, FaultsNameTheFileAndTheCause) {
    Resources::MountFiles(
        {{"Shaders/Loop.xml", R"(<Shader base="Loop"/>)"}, {"Shaders/Odd.xml", R"(<Shader cull="up"/>)"}});
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Material shader="None"/>)", "None"},   {R"(<Material shader="Loop"/>)", "circle"},
        {R"(<Material shader="Odd"/>)", "Odd.xml"}, {R"(<Material _MainTex="gone"/>)", "gone"},
        {R"(<Material colour="1"/>)", "colour"},    {"<Shader/>", "not a material"}};
    for (const auto& test : cases) {
        const std::string error = ErrorOf([&] { Material::FromBytes(test.first, "m.xml"); });
        // The message must begin with the material's name even when the fault lies in a shader
        // that it uses, and must go on to name the cause, such as Odd.xml.
        EXPECT_TRUE(error.starts_with("m.xml: ") && error.find(test.second) != error.npos) << test.first << error;
    }
}

TEST_F(MaterialTest, AnOwnMaterialIsCopiedOnceAndNotSharedWithClones) {
    Resources::MountFiles({{"m.xml", "<Material/>"}});
    const auto renderer = Build(R"(<MeshRenderer material="m"/>)")->GetComponentInChildren<Renderer>();
    // The shared material is fetched before OwnMaterial makes the copy, so that the two can be
    // told apart below.
    const auto shared = renderer->SharedMaterial(), own = renderer->OwnMaterial();
    EXPECT_EQ(renderer->OwnMaterial(), own);
    // The clone is taken when the copy exists but is still white. It would turn black along with
    // it if cloning passed on the same material.
    const auto clone = renderer->GetNode().Clone()->GetComponent<Renderer>();
    own->SetColor(Color::Black);
    EXPECT_EQ(shared->GetColor(), Color::White);
    EXPECT_EQ(clone->SharedMaterial()->GetColor(), Color::White);
}

TEST_F(DrawListTest, ASceneIsCulledAndSortedByQueueAndDistance) {
    // The five that should show differ in depth, so depth alone names them in the result. Those at
    // -100, 101, 102 and 103 must be left out, for lying behind, to the side, on another layer and
    // for being disabled.
    Build(R"(<Camera layers="0"/>
        <MeshRenderer mesh="Quad" position="0 0 100" shader="Transparent"/>
        <MeshRenderer mesh="Quad" position="0 0 200" shader="Transparent"/>
        <MeshRenderer mesh="Quad" position="0 0 400"/>
        <MeshRenderer mesh="Quad" position="0 0 300"/>
        <MeshRenderer mesh="Quad" position="0 0 50" queue="2001"/>
        <MeshRenderer mesh="Quad" position="0 0 -100"/>
        <MeshRenderer mesh="Quad" position="900 0 101"/>
        <MeshRenderer mesh="Quad" position="0 0 102" layer="3"/>
        <MeshRenderer mesh="Quad" position="0 0 103" enabled="false"/>)");
    DrawList list;
    list.Begin(*Camera::Main());
    Drawable::DrawAll(list);
    list.Finish();
    std::vector<float> distances;
    for (const auto& call : list.Calls()) distances.push_back(call.toWorld[3].z);
    // Queue comes before distance: the opaque ones run near to far, then queue 2001 although it is
    // nearest of all, then the transparent ones far to near, so that each blends over what lies
    // behind it.
    EXPECT_EQ(distances, (std::vector<float>{300, 400, 50, 200, 100}));
}

TEST_F(DrawListTest, SpritesAndGlyphsShareACallUntilAThirdTextureOrAClip) {
    Build(R"(<Camera interface="true" orthographic="true"/>)");
    const Texture sprites(Image(1, 1)), glyphs(Image(1, 1)), icon(Image(1, 1));
    std::vector<Batch> batches;
    // The array's third entry is left null, so a third of the batches have no texture and must
    // still fit into the same call. With two triangles each, 99 rectangles make 198.
    for (int i = 0; i < 99; ++i)
        batches.push_back({.texture = std::array<const Texture*, 3>{&sprites, &glyphs}[i % 3]});
    // The batches are captured by reference, so whatever is pushed later shows in the next
    // Measure.
    OnDraw([&](DrawList& list) {
        for (const Batch& batch : batches) AddRect(list, batch, {0, 0, 1, 1});
    });
    EXPECT_EQ(Graphics::Measure().drawCalls, 1);
    EXPECT_EQ(Graphics::Measure().triangles, 198);
    batches.push_back({.texture = &icon});
    EXPECT_EQ(Graphics::Measure().drawCalls, 2);
    // It has the same texture as the batch before it, so only its clip can be the cause of the
    // third call.
    batches.push_back({.texture = &icon, .placement = {.clip = Bounds{}}});
    EXPECT_EQ(Graphics::Measure().drawCalls, 3);
}

TEST_F(DrawListTest, ABackdropOverMuchOfTheViewKeepsItsCallToItsOwnPicture) {
    Build(R"(<Camera interface="true" orthographic="true"/>)");
    const Texture backdrop(Image(1, 1)), sprites(Image(1, 1));
    std::vector<std::pair<Batch, Rect>> batches{{{.texture = &sprites}, {0, 0, 8, 8}},
                                                {{.texture = &backdrop}, {-100, -100, 200, 200}}};
    OnDraw([&](DrawList& list) {
        for (const auto& [batch, area] : batches) AddRect(list, batch, area);
    });
    EXPECT_EQ(Graphics::Measure().drawCalls, 1) << "small pictures share";
    batches[1].second = {-1000, -1000, 2000, 2000};  // the whole view
    EXPECT_EQ(Graphics::Measure().drawCalls, 2);
    batches.push_back({{.texture = &backdrop}, {20, 20, 8, 8}});
    EXPECT_EQ(Graphics::Measure().drawCalls, 2) << "the backdrop's own picture still joins it";
    // These sprites can't go back to the first call, as they would then be painted under the
    // backdrop, and the backdrop's call takes no other picture. They need a third.
    batches.push_back({{.texture = &sprites}, {40, 40, 8, 8}});
    EXPECT_EQ(Graphics::Measure().drawCalls, 3);
}

/// The calls of one camera's list, with the batches that `draw` adds.
std::vector<DrawList::Call> CallsOf(const Camera& camera, const std::function<void(DrawList&)>& draw) {
    // Batches go in between Begin, which takes the camera, and Finish, after which the calls are
    // read.
    DrawList list;
    list.Begin(camera);
    draw(list);
    list.Finish();
    // The calls are copied out because the list ends with this function.
    return {list.Calls().begin(), list.Calls().end()};
}

/// A square of that side, turned by so many degrees, that shows the whole picture.
void AddSquare(DrawList& list, const Batch& batch, float side, float degrees = 0) {
    // `right` is half the side along the turned edge and `up` the same vector a quarter turn on:
    // for a side of 32 at 0 degrees, (16, 0) and (0, 16). The corners then run clockwise from the
    // top left, with v = 0 at the top.
    const Vec2 right = side / 2 * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))),
               up(-right.y, right.x);
    const BatchVertex corners[] = {{Vec3(-right + up, 0), {0, 0}, Color::White},
                                   {Vec3(right + up, 0), {1, 0}, Color::White},
                                   {Vec3(right - up, 0), {1, 1}, Color::White},
                                   {Vec3(-right - up, 0), {0, 1}, Color::White}};
    list.AddQuads(batch, corners);
}

TEST_F(DrawListTest, APictureShownNowhereAtLessThanHalfItsSizeIsReadFromItsFirstLevel) {
    const Texture picture(Image(64, 64));
    const auto flat = Build(R"(<Camera interface="true" orthographic="true"/>)")->GetComponentInChildren<Camera>();
    const auto deep = Build(R"(<Camera position="0 0 -500"/>)")->GetComponentInChildren<Camera>();
    struct Case {
        const Camera* camera;
        float side, degrees;
        bool firstLevel;
    } cases[] = {{flat.Get(), 32, 0, true},  {flat.Get(), 31, 0, false},  {flat.Get(), 200, 0, true},
                 {flat.Get(), 32, 45, true}, {flat.Get(), 30, 45, false}, {deep.Get(), 400, 0, false}};
    for (const Case& c : cases) {
        const auto calls =
            CallsOf(*c.camera, [&](DrawList& list) { AddSquare(list, {.texture = &picture}, c.side, c.degrees); });
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].firstLevel[0], c.firstLevel) << c.side << " pixels at " << c.degrees << " degrees";
    }
}

TEST_F(DrawListTest, EachPictureOfACallIsReadFromItsFirstLevelOnlyIfAllItsBatchesAllowIt) {
    const Texture sprites(Image(64, 64)), glyphs(Image(64, 64));
    const auto camera = Build(R"(<Camera interface="true" orthographic="true"/>)")->GetComponentInChildren<Camera>();
    // Draws two squares and returns a pair of flags for each resulting call, one flag for each of
    // its two textures. The size of the returned list thus also tells whether the squares shared a
    // call.
    const auto levels = [&](float first, float second, const Texture& secondPicture) {
        std::vector<std::array<bool, 2>> found;
        for (const auto& call : CallsOf(*camera, [&](DrawList& list) {
                 AddSquare(list, {.texture = &sprites}, first);
                 AddSquare(list, {.texture = &secondPicture}, second);
             }))
            found.push_back(call.firstLevel);
        return found;
    };
    using Levels = std::vector<std::array<bool, 2>>;
    // With one picture in the call, the second flag stays false.
    EXPECT_EQ(levels(400, 300, sprites), (Levels{{true, false}}));
    EXPECT_EQ(levels(400, 8, sprites), (Levels{{false, false}})) << "the batches still share their call";
    // The small square comes first here: a later, larger one must not win the first level back.
    EXPECT_EQ(levels(8, 400, sprites), (Levels{{false, false}}));
    // Each picture is judged by its own squares, so the small glyphs leave the sprites' flag
    // alone, and the other way round below.
    EXPECT_EQ(levels(400, 8, glyphs), (Levels{{true, false}}));
    EXPECT_EQ(levels(8, 400, glyphs), (Levels{{false, true}}));
}

TEST(FramePacerTest, MakesUpForSlowPicturesButNotForStalls) {
    FramePacer pacer;
    int frames = 0;
    // Calls run from 0.001 to 1.981, which is 99 periods of 0.02, and the frame of the first call
    // makes 100. Pictures 0.033 apart need one frame at some calls and two at others.
    for (double now = 0.001; now < 2; now += 0.033) frames += pacer.FramesDue(now, 0.02);
    EXPECT_EQ(frames, 100);
    // About 58 seconds have passed, some 2900 frames. Only MaxCatchUp of them are run and the rest
    // are dropped, or the call a millisecond later would still find frames due.
    EXPECT_EQ(pacer.FramesDue(60, 0.02), FramePacer::MaxCatchUp);
    EXPECT_EQ(pacer.FramesDue(60.001, 0.02), 0);
}

/// Ten seconds of frames at 50 a second, each picture costing that much processor time: how many were drawn.
int PicturesDrawn(double pictureCost) {
    ProcessorBudget budget;
    double processor = 0;
    int drawn = 0;
    for (int frame = 0; frame < 500; ++frame) {
        processor += 0.002;  // the frame's own work, drawn or not
        // The question is asked before the picture is paid for, with the processor time used so
        // far. A refused picture costs nothing, but the frame's own work has been added already.
        if (!budget.Allows(frame * 0.02, processor)) continue;
        processor += pictureCost;
        ++drawn;
    }
    return drawn;
}

TEST(ProcessorBudgetTest, PutsPicturesOffOnlyWhileTheyWouldTakeMoreThanTheProcessorShare) {
    EXPECT_EQ(PicturesDrawn(0.005), 500);  // 0.35 cores: every picture
    EXPECT_EQ(PicturesDrawn(0.02), 500);   // 1.1 cores
    // 0.1 s each, five cores at 50 a second: as many as the share pays for, less the frames' own work.
    EXPECT_NEAR(PicturesDrawn(0.1), (ProcessorBudget::Cores - 0.1) * 10 / 0.1, 3);
    EXPECT_NEAR(PicturesDrawn(0.3), (ProcessorBudget::Cores - 0.1) * 10 / 0.3, 2);
}

TEST(ProcessorBudgetTest, LetsTheFirstPicturesThroughWhileTheStartDecodesOnOtherThreads) {
    ProcessorBudget budget;
    // At time 0 the start has already used 0.19 s, which must not hold back the first picture.
    EXPECT_TRUE(budget.Allows(0, 0.19));
    // Three threads reading ahead beside the first frames: three times the share, for a little while.
    EXPECT_TRUE(budget.Allows(0.02, 0.25));
    // Each of these two calls adds 0.06 s of processor time in 0.02 s. The last one adds 0.49 s in
    // 0.16 s, the same rate of about three cores, but for eight times as long.
    EXPECT_TRUE(budget.Allows(0.04, 0.31));
    // Kept up, the savings run out and pictures wait.
    EXPECT_FALSE(budget.Allows(0.2, 0.8));
}

/// Ten seconds of frames at 50 a second under PictureCost, each picture costing `cost(scale)` of processor time: the
/// pictures drawn in the last five, and the scale at the end.
std::pair<int, float> Played(const std::function<double(float scale)>& cost) {
    PictureCost pictures;
    float scale = 1;
    double processor = 0;
    int drawn = 0;
    for (int frame = 0; frame < 500; ++frame) {
        // The order of a round matters: IsDue decides, the picture is paid for at the scale now in
        // force, and Drawn then gets the total with that cost included and returns the scale for
        // the next picture.
        const double now = frame * 0.02;
        processor += 0.001;
        if (!pictures.IsDue(now)) continue;
        processor += cost(scale);
        // Drawn's result is bounded here, so the cost is never asked for a scale outside 0.5 to 1.
        scale = std::clamp(pictures.Drawn(now, processor, scale), 0.5f, 1.f);
        // The first five seconds are left out of the count to give the scale time to settle.
        drawn += frame >= 250;
    }
    return {drawn, scale};
}

TEST(PictureCostTest, CheapPicturesComeWithEveryFrameAtFullScale) {
    EXPECT_EQ(Played([](float) { return 0.004; }), std::pair(250, 1.f));
}

TEST(PictureCostTest, CostlyPicturesComeThirtyASecondWithFewerPixelsUntilTheyFitTheirShare) {
    // Half of the cost is the pixels', and each frame costs a millisecond more.
    const auto [drawn, scale] = Played([](float scale) { return 0.035 + 0.04 * scale * scale; });
    EXPECT_NEAR(drawn, 5 * PictureCost::PictureRate, 2);
    // The pixels' part goes with the square of the scale: at 0.65 it falls from 0.04 s to about
    // 0.017 s, while the other 0.035 s can't be saved this way.
    EXPECT_LT(scale, 0.65f);
    EXPECT_LE(0.035 + 0.04 * scale * scale + 0.02 / 0.03 * 0.001, PictureCost::Cores / PictureCost::PictureRate);
    // One a little over its share comes a little smaller, and one that fits stays whole.
    EXPECT_NEAR(Played([](float scale) { return 0.03 + 0.03 * scale * scale; }).second, 0.8f, 0.1f);
    // The clamp in Played yields exactly 1 for anything above it, so an exact comparison works.
    EXPECT_EQ(Played([](float scale) { return 0.02 + 0.02 * scale * scale; }).second, 1.f);
}

}  // namespace
}  // namespace engine
