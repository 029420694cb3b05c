// What really reaches the pixels, drawn without a display.
#include <ranges>

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resource/Resources.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Builds small scenes from markup, draws them and compares single pixels or whole pictures with
// what is expected. Nodes come from Build and widgets from OnDraw callbacks, while Window::Capture
// or CaptureScreen gives the picture as drawn in full. The tests of the game's loop call
// DrawIfChanged, which holds a value only when something was drawn, and set the loop's picture
// from Shown against a full Capture. Shown has to be read first, and DrawIfChanged called once
// more before the next change, because a capture breaks the loop's sequence. The screen's size and
// the scene's scale are shared by the whole program: the fixture puts back the size, and a test
// that sets the scale returns it to 1.
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

/// A screen of 64 pixels, on which the world's (x, y) is the picture's (32 + x, 32 - y).
class PictureTest : public RenderFixture {
protected:
    PictureTest() { Screen::SetSize(64, 64); }
    // The size is static and outlives the test, so it goes back to the design size here. That is
    // why tests may call SetSize freely without undoing it.
    ~PictureTest() override { Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight); }

    // An orthographicSize of 32 is half the height, so 64 units fill the screen: one pixel a unit
    // at 64 pixels, two at 128 and four at 256. The negative near plane keeps things at z = -300
    // in the picture. The attributes are pasted into the tag as they are, so they must be
    // well-formed markup.
    static void AddCamera(const std::string& attributes = "") {
        Build(R"(<Camera orthographic="true" orthographicSize="32" nearClip="-500" )" + attributes + "/>");
    }
};

TEST_F(PictureTest, MeshesShowTheirPictureUprightAndOnlyFromTheFront) {
    Image corner(8, 8, Blue);
    // Only the upper left quarter is red, so a picture that is flipped or turned puts red in
    // another quarter and the pixel looked at tells which.
    corner.Fill({0, 0, 4, 4}, Red);
    Resources::MountFiles({{"corner.png", corner.EncodePng()}});
    AddCamera();
    const auto quad = Build(R"(<MeshRenderer mesh="Quad" scale="64" shader="Unlit" texture="corner"/>)");
    Window window;
    EXPECT_EQ(window.Capture().At(16, 16), Red);
    // A negative scale reverses the winding of the triangles, yet the quad must still count as
    // seen from the front. Red moves from the upper left to the upper right, (48, 16).
    quad->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(window.Capture().At(48, 16), Red) << "mirrored";
    // Half a picture's height of offset brings the red quarter down from row 16 to row 48. The
    // mirroring from above still holds, so it stays on the right.
    quad->GetComponentInChildren<Renderer>()->OwnMaterial()->SetTextureOffset({0, 0.5f});
    EXPECT_EQ(window.Capture().At(48, 48), Red) << "offset";
    // Half a turn shows the camera the quad's back, which is left out, so nothing but the black
    // background remains.
    quad->SetLocalEuler({0, 180, 0});
    EXPECT_EQ(window.Capture(), Image(64, 64, Black));
}

TEST_F(PictureTest, LightRunsFromWarmToLilacAndEdgesAreSmooth) {
    AddCamera(R"(background="#00000000")");
    Build(R"(<MeshRenderer mesh="Sphere" scale="60"/>)");
    const Image day = CaptureScreen();
    // On the 64-pixel screen these are the world's (10, 16) and (-14, -14): one on the upper right
    // of the sphere, one on the lower left, both well inside its radius of 30.
    const Pixel lit = day.At(42, 16), shaded = day.At(18, 46);
    EXPECT_GT(lit.r, lit.b);
    EXPECT_GT(shaded.b, shaded.g);
    EXPECT_GT(lit.g, shaded.g + 40);
    // The background is wholly clear and the sphere solid, so a partial alpha can only come from
    // smoothing along the outline. That outline is about 188 pixels long, which leaves ample room
    // above 50.
    EXPECT_GT(std::ranges::count_if(day.Pixels(), [](Pixel p) { return p.a > 0 && p.a < 255; }), 50);

    const auto night = Build(R"(<SceneLight night="true"/>)");
    EXPECT_LT(CaptureScreen().At(42, 16).r, lit.r - 40);
    night->DestroyNow();
    EXPECT_EQ(CaptureScreen(), day) << "the same scene gives the same pixels, in any context";
}

TEST_F(PictureTest, AtALowerScaleTheSceneIsStretchedOverThePictureWhileWidgetsKeepEveryPixel) {
    AddCamera(R"(layers="1")");
    Build(R"(<MeshRenderer mesh="Sphere" scale="60" color="#8090a0" layer="1"/>)");
    Build(
        R"(<Camera orthographic="true" orthographicSize="32" nearClip="-500" interface="true" depth="1" layers="0"/>)");
    // The rectangle is given by its lower left corner with y upwards, so it covers columns 0 to 11
    // and rows 52 to 63 of the picture. The diagonal checked below runs from its bottom left pixel
    // to its top right one.
    OnDraw([](DrawList& list) { AddRect(list, {}, {-32, -32, 12, 12}, Green.ToColor()); });
    Window window;
    const Image full = window.Capture();
    Graphics::SetSceneScale(0.5f);
    const Image half = window.Capture();
    Graphics::SetSceneScale(1);
    EXPECT_NE(half, full);
    // A pixel counts as astray when one of its colour channels differs by more than 40. Small
    // differences from stretching the half-size scene are let through, while a scene shifted or
    // scaled wrongly would leave far more than the outline astray.
    const auto strays = std::ranges::count_if(std::views::iota(size_t{0}, full.Pixels().size()), [&](size_t i) {
        const Pixel a = full.Pixels()[i], b = half.Pixels()[i];
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
    });
    EXPECT_LT(strays, 64) << "only along the edge, of the 4,096 pixels";
    for (int x : {0, 5, 11}) EXPECT_EQ(half.At(x, 63 - x), Green) << "the widget keeps its sharp corner";
    EXPECT_EQ(window.Capture(), full) << "back at full scale";
}

TEST_F(PictureTest, TheGamesLoopDrawsAPictureAgainOnlyOnceSomethingInItChanges) {
    Resources::MountFiles({{"Shaders/Wave.xml", R"(<Shader base="Unlit"><Vertex>
        void Displace(inout vec3 position, inout vec2 uv) { position.x += sin(uTime); }</Vertex></Shader>)"}});
    AddCamera(R"(background="#102030")");
    // Both textures live on the stack and are used by reference, so they are declared before the
    // window and outlive it.
    Texture picture(Image(2, 2, Red)), icon(Image(1, 1, Green));
    const auto quad = Build(R"(<MeshRenderer mesh="Quad" scale="32" shader="Unlit"/>)");
    const auto material = quad->GetComponentInChildren<Renderer>()->OwnMaterial();
    // The deleter does nothing because the stack owns the texture; an ordinary one would free it a
    // second time.
    material->SetMainTexture(Ptr<Texture>(&picture, [](Texture*) {}));
    Color tint = Color::White;
    // The callback reads tint and icon by reference at each drawing. Changing the variable is
    // therefore enough to change the widget, with no call that announces it, and the loop has to
    // find out by itself.
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = &icon}, {-30, -30, 4, 4}, tint); });
    Window window;
    EXPECT_TRUE(window.DrawIfChanged().has_value());
    EXPECT_FALSE(window.DrawIfChanged().has_value()) << "nothing changed";
    engine.Step();
    EXPECT_FALSE(window.DrawIfChanged().has_value()) << "a frame that changes nothing";

    // The order matters: the entries add up, and the last one needs the shader set just before it.
    // The same engine.Step() drew nothing above, while the material was still Unlit and nothing
    // read the time.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a node moved",
         [&] {
             quad->SetLocalPosition({1, 0, 0});
         }},
        {"a tint", [&] { material->SetColor(Blue.ToColor()); }},
        {"a texture's offset",
         [&] {
             material->SetTextureOffset({0.5f, 0});
         }},
        {"a picture's pixel",
         [&] {
             picture.Edit({0, 0, 1, 1}).Set(0, 0, Green);
         }},
        {"a widget's colour", [&] { tint = Color::Black; }},
        {"a widget's picture", [&] { icon.Edit().Set(0, 0, Blue); }},
        {"the scene's scale", [&] { Graphics::SetSceneScale(0.8f); }},
        {"the screen's size", [&] { Screen::SetSize(48, 64); }},
        {"a plain drawing in between", [&] { window.DrawPlain(); }},
        {"a shader that reads the time", [&] { material->SetShader("Wave"); }},
        {"the time, for that shader", [&] { engine.Step(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(window.DrawIfChanged().has_value()) << change;
        // The second call proves that the change was taken in once and for all. With the Wave
        // shader it also shows that time which stands still asks for no new picture.
        EXPECT_FALSE(window.DrawIfChanged().has_value()) << change;
    }
    // A capture draws outside the loop's sequence, so the next call must draw although the scene
    // is the same as before.
    window.Capture();
    EXPECT_TRUE(window.DrawIfChanged().has_value()) << "a picture drawn otherwise in between";
    Graphics::SetSceneScale(1);
}

// The distance is measured from where the thing was last drawn, not from the step before. Each
// step here is 0.05 of a pixel, so comparing neighbouring steps would never find a quarter and a
// slow thing would stand still for good.
TEST_F(PictureTest, WhatCreepsByPartsOfAPixelIsDrawnAgainOnceItHasMovedAQuarterOfOne) {
    AddCamera(R"(background="#102030")");
    const auto quad = Build(R"(<MeshRenderer mesh="Quad" scale="16" shader="Unlit"/>)");
    Window window;
    window.DrawIfChanged();
    // A pixel is a unit of the world here.
    for (const float x : {0.05f, 0.1f, 0.15f, 0.2f}) {
        quad->SetLocalPosition({x, 0, 0});
        EXPECT_FALSE(window.DrawIfChanged().has_value()) << x;
    }
    // Only 0.1 from the last step but 0.3 from x = 0, where the quad was drawn, and so past 0.25.
    quad->SetLocalPosition({0.3f, 0, 0});
    EXPECT_TRUE(window.DrawIfChanged().has_value()) << "a quarter of a pixel from where it was drawn";
    EXPECT_FALSE(window.DrawIfChanged().has_value());
    // The node's own place does not change, so the corners have to be compared. They lie 8 times
    // the root of 2, about 11.3 pixels, from the middle, and 5 degrees carry them about 1 pixel.
    quad->SetLocalEuler({0, 0, 5});
    EXPECT_TRUE(window.DrawIfChanged().has_value()) << "turned, its corners move further";
}

// A partly repainted picture must equal a full one pixel by pixel, at full and at lower scale. The
// count of parts is checked too, since a picture repainted as a whole would also be right, but not
// cheap.
TEST_F(PictureTest, WhereOnlyAPartChangesTheGamesLoopDrawsThatPartAsAWholePictureWouldShowIt) {
    Screen::SetSize(256, 256);
    AddCamera(R"(layers="1" background="#203040")");
    Build(R"(<MeshRenderer mesh="Sphere" scale="40" color="#8090a0" layer="1"/>)");
    const auto ball = Build(R"(<MeshRenderer mesh="Sphere" scale="6" color="#f0c020" layer="1"/>)");
    const auto other = Build(R"(<MeshRenderer mesh="Sphere" scale="4" color="#20c0f0" layer="1"/>)");
    Build(
        R"(<Camera orthographic="true" orthographicSize="32" nearClip="-500" interface="true" depth="1" layers="0"/>)");
    OnDraw([](DrawList& list) { AddRect(list, {}, {14, -22, 8, 8}, Green.ToColor()); });
    Window window;
    // Far apart, each is drawn on its own; close by, both in one box that adds little to their two.
    struct Move {
        Vec3 ball, other;
        size_t parts;
    };
    // Each row moves both balls from the row before it, and parts is the number of areas expected.
    // Rows with 0 are long jumps that only set the start for the next row; the first also brings
    // the balls back from the last row when the scale changes.
    const Move moves[] = {{{-20, 20, 0}, {24, 20, 0}, 0},  // from where they stood
                          {{-16, 14, 0}, {20, 14, 0}, 2},
                          {{-10, 20, 0}, {14, 20, 0}, 2},
                          {{-8, -20, 0}, {8, -20, 0}, 0},
                          {{-8, -18, 0}, {8, -18, 0}, 1}};
    for (const float scale : {1.f, 0.75f}) {
        Graphics::SetSceneScale(scale);
        for (const auto& [at, otherAt, parts] : moves) {
            // Takes in the jump, the new scale or the capture of the round before. Without it the
            // next call would have more to repaint than this one move, and the limits on pixels
            // and parts would mean nothing.
            window.DrawIfChanged();
            ball->SetLocalPosition(at);
            other->SetLocalPosition(otherAt);
            const auto drawn = window.DrawIfChanged();
            ASSERT_TRUE(drawn.has_value());
            if (parts == 0) continue;  // a long way: only what follows is looked at
            // Half of the 65,536 pixels is the limit. A ball of 6 units is only 24 pixels wide at
            // this size.
            EXPECT_LT(drawn->paintedPixels, 256 * 256 / 2) << "only around the balls";
            EXPECT_EQ(drawn->paintedParts, parts) << "at " << at.x << " " << at.y << ", scale " << scale;
            const Image shown = window.Shown();
            // The widget spans x from 14 to 22 and y from -22 to -14. At four pixels a unit, (200,
            // 200) is the world's (18, -18), its middle.
            EXPECT_EQ(shown.At(200, 200), Green) << "the widget stays";
            EXPECT_EQ(shown, window.Capture()) << "at " << at.x << " " << at.y << ", scale " << scale;
        }
    }
    Graphics::SetSceneScale(1);
}

TEST_F(PictureTest, SolidThingsThatPassInFrontOfOneAnotherAreDrawnAgainOnlyWhereTheyMoved) {
    Screen::SetSize(256, 256);
    AddCamera(R"(layers="1" background="#203040")");
    Build(R"(<MeshRenderer mesh="Sphere" scale="40" color="#8090a0" layer="1"/>)");
    const auto ball = Build(R"(<MeshRenderer mesh="Sphere" scale="6" color="#f0c020" layer="1"/>)");
    Build(R"(<MeshRenderer mesh="Sphere" scale="4" color="#20c0f0" position="20 20 0" layer="1"/>)");
    // A see-through disc that the ball passes, which must stay drawn after all that is solid.
    Build(R"(<MeshRenderer mesh="Quad" scale="8" color="#ffffff80" shader="Transparent" position="-20 -20 10" )"
          R"(layer="1"/>)");
    Window window;
    // Each move takes the ball from behind the others in the drawing's order to in front of them, or back.
    const Vec3 moves[] = {{-20, 20, -30}, {-18, 20, 30}, {-20, 18, -30}, {-20, -20, 20}, {-20, -18, -20}};
    for (const float scale : {1.f, 0.75f}) {
        Graphics::SetSceneScale(scale);
        // The first place is only the start and is not checked; the loop below goes through the
        // other four, each reached from the one before.
        ball->SetLocalPosition(moves[0]);
        window.DrawIfChanged();
        window.DrawIfChanged();
        for (const Vec3 at : std::span(moves).subspan(1)) {
            ball->SetLocalPosition(at);
            const auto drawn = window.DrawIfChanged();
            ASSERT_TRUE(drawn.has_value());
            EXPECT_LT(drawn->paintedPixels, 256 * 256 / 4) << "only around the ball, at " << at.x << " " << at.y;
            const Image shown = window.Shown();
            EXPECT_EQ(shown, window.Capture()) << "at " << at.x << " " << at.y << ", scale " << scale;
            // Draws after the capture, so that the next move is again the only change the loop
            // sees.
            window.DrawIfChanged();
        }
    }
    Graphics::SetSceneScale(1);
}

TEST_F(PictureTest, WhatMovesWhollyBeyondTheWindowsEdgeIsNotDrawnAgain) {
    AddCamera();
    Vec2 at{0, -50};  // below the bottom edge, which is at -32
    OnDraw([&](DrawList& list) { AddRect(list, {}, {at.x, at.y, 8, 8}, Green.ToColor()); });
    Window window;
    window.DrawIfChanged();
    // Each place leaves the 8 by 8 rectangle wholly outside the range from -32 to 32. The closest
    // is (-30, -41), whose top edge at -33 stops one pixel short of the screen.
    for (const Vec2 to : {Vec2(4, -50), Vec2(-30, -41), Vec2(40, 0), Vec2(-44, 10), Vec2(0, 34)}) {
        at = to;
        EXPECT_FALSE(window.DrawIfChanged().has_value()) << "at " << to.x << " " << to.y;
    }
    // The rectangle now spans y from -36 to -28, so its upper four rows are on the screen and must
    // appear.
    at = {0, -36};  // half of it over the edge
    const auto drawn = window.DrawIfChanged();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(window.Shown(), window.Capture());
}

// A hidden move may be skipped only if the widget above is opaque wherever the ball was and is.
// Both ways to break that are tried: the picture's soft edge and a tint that lets everything
// through.
TEST_F(PictureTest, WhatMovesUnderAnOpaqueWidgetIsNotDrawnAgainWhileWhatShowsIsDrawnAsAWholePictureWouldShowIt) {
    Screen::SetSize(256, 256);
    AddCamera(R"(layers="1" background="#203040")");
    const auto ball = Build(R"(<MeshRenderer mesh="Sphere" scale="2" color="#f0c020" layer="1"/>)");
    Build(
        R"(<Camera orthographic="true" orthographicSize="32" nearClip="-500" interface="true" depth="1" layers="0"/>)");
    // A panel over most of the screen, whose picture has a soft edge three pixels wide around its opaque inside.
    Image edged(64, 64, Green);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::min({x, y, 63 - x, 63 - y}) < 3) edged.Set(x, y, {0, 255, 0, 128});
    Texture panel(edged);
    Color tint = Color::White;
    // The panel reaches 18 units from the middle and is opaque to about 16.3. A ball of radius 1
    // at 17 spans 16 to 18 and so shows through the edge, while at (2, 2) it is fully hidden.
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = &panel}, {-18, -18, 36, 36}, tint); });
    Window window;
    const struct {
        Vec3 at;
        bool shows;
        const char* where;
    } moves[] = {{{2, 2, 0}, false, "within the panel"},    {{-2, 1, 0}, false, "still within it"},
                 {{0, -17, 0}, true, "out under its edge"}, {{0, 0, 0}, true, "back from there"},
                 {{17, 0, 0}, true, "under the soft edge"}, {{0, 0, 0}, true, "back again"}};
    for (const bool seeThrough : {false, true}) {
        tint = Color::White.WithAlpha(seeThrough ? 0.9f : 1);
        for (const auto& [at, shows, where] : moves) {
            // Takes in the capture before it and, at the start of the second round, the new tint.
            // Otherwise the next call would draw for those reasons and say nothing about the ball.
            window.DrawIfChanged();
            ball->SetLocalPosition(at);
            EXPECT_EQ(window.DrawIfChanged().has_value(), shows || seeThrough)
                << where << ", see-through " << seeThrough;
            // Checked even when nothing was drawn: the picture left standing must still be the one
            // a full drawing would give.
            const Image shown = window.Shown();
            EXPECT_EQ(shown, window.Capture()) << where << ", see-through " << seeThrough;
        }
    }
}

// The ball has a radius of 18 and the still sphere one of 20, so they overlap and cut through each
// other in depth. What is kept of the still things must therefore hide the ball where they are
// nearer, not only lie behind it as a picture.
TEST_F(PictureTest, AtALowerScaleWhatStandsStillIsKeptAndWhatMovesIsDrawnOverItAsInAWholePicture) {
    Screen::SetSize(128, 128);
    AddCamera(R"(background="#203040")");
    const auto still = Build(R"(<MeshRenderer mesh="Sphere" scale="40" color="#8090a0"/>)");
    Build(R"(<MeshRenderer mesh="Cube" scale="60 8 8" position="0 -20 0" color="#60a040"/>)");
    const auto ball = Build(R"(<MeshRenderer mesh="Sphere" scale="36" color="#f0c020"/>)");
    Window window;
    Graphics::SetSceneScale(0.75f);
    window.DrawIfChanged();
    // The changes build on one another and alternate between the ball and what stood still. After
    // the still sphere changes its colour or place, the ball moves again, which would bring an
    // outdated kept picture to light.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the ball moved",
         [&] {
             ball->SetLocalPosition({-14, 6, 0});
         }},
        {"the ball moved through what stands",
         [&] {
             ball->SetLocalPosition({12, -10, 4});
         }},
        {"what stood changed its colour",
         [&] { still->GetComponentInChildren<Renderer>()->OwnMaterial()->SetColor(Color::Hex(0xc04060)); }},
        {"the ball moved again",
         [&] {
             ball->SetLocalPosition({-10, -14, -4});
         }},
        {"what stood moved",
         [&] {
             still->SetLocalPosition({2, 2, 0});
         }},
        {"the ball moved once more",
         [&] {
             ball->SetLocalPosition({8, 12, 0});
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        ASSERT_TRUE(window.DrawIfChanged().has_value()) << change;
        const Image shown = window.Shown();
        EXPECT_EQ(shown, window.Capture()) << change;
        window.DrawIfChanged();  // the loop's pictures follow one another, which a capture in between breaks
    }
    Graphics::SetSceneScale(1);
}

TEST_F(PictureTest, AnUntexturedLitSurfaceGetsItsRimOnceWhereverItIsAdded) {
    // A surface of its own adds the rim at each pixel; the engine's own, without a picture, at the vertices.
    Resources::MountFiles(
        {{"Shaders/White.xml", "<Shader><Surface>vec4 Surface(vec2 uv) { return vec4(1.0); }</Surface></Shader>"}});
    AddCamera(R"(background="#00000000")");
    const auto sphere = Build(R"(<MeshRenderer mesh="Sphere" scale="60" color="#8090a0"/>)");
    const Image engines = CaptureScreen();
    // The new surface gives plain white, which the tint colours just as it does the engine's own.
    // The two pictures may then differ only by where the rim is worked out, and one level a
    // channel is left for rounding.
    sphere->GetComponentInChildren<Renderer>()->OwnMaterial()->SetShader("White");
    const Image own = CaptureScreen();
    for (size_t i = 0; i < own.Pixels().size(); ++i) {
        const Pixel a = engines.Pixels()[i], b = own.Pixels()[i];
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}), 1)
            << "pixel " << i;
    }
    // Equal pictures alone would also pass if neither had a rim. Taking it away must darken blue
    // by more than 8 levels in over 20 pixels.
    sphere->GetComponentInChildren<Renderer>()->OwnMaterial()->SetFloat("_Rim", 0);
    const Image rimless = CaptureScreen();
    EXPECT_GT(std::ranges::count_if(std::views::iota(size_t{0}, own.Pixels().size()),
                                    [&](size_t i) { return rimless.Pixels()[i].b + 8 < own.Pixels()[i].b; }),
              20)
        << "the rim brightens the edge";
}

// The red quad at z = -300 lies nearest but has depth 1, so the green one of depth 2 covers it at
// x = 0. Between green and white, which share a depth, distance still decides.
TEST_F(PictureTest, InAWindowOrderBeatsDistance) {
    AddCamera(R"(interface="true")");
    Build(R"(<Node><With.SortDepth depth="2"/>
               <MeshRenderer mesh="Quad" position="10 0 300" scale="40" shader="Unlit" color="#00ff00"/>
               <MeshRenderer mesh="Quad" position="10 0 400" scale="40" shader="Unlit" color="#ffffff"/></Node>
             <MeshRenderer mesh="Quad" position="0 0 -300" scale="40" shader="Unlit" color="#ff0000" sortDepth="1"/>)");
    OnDraw([](DrawList& list) {
        // The clip starts at y = 10. Row 21 covers y from 10 to 11 and is blue, while row 23
        // covers 8 to 9 and shows the green quad below.
        const Placement clipped{.order = 3, .clip = Bounds{{-32, 10, 0}, {32, 32, 0}}};
        AddRect(list, {.placement = clipped}, {-32, -32, 64, 64}, Blue.ToColor());
        AddRect(list, {.grey = true}, {-32, -32, 64, 64}, Green.ToColor());
    });
    const Image picture = CaptureScreen();
    // Here, at x = -30, no quad reaches, so the grey widget shows. Full green times its usual luma
    // weight of 0.587 comes to 150.
    EXPECT_EQ(picture.At(2, 32), (Pixel{150, 150, 150, 255}));
    // The red quad spans x from -20 to 20 and the green one only from -10 to 30, so at x = -16 red
    // lies bare over the widget of order 0.
    EXPECT_EQ(picture.At(16, 32), Red);
    EXPECT_EQ(picture.At(32, 23), Green);  // multisampling lets the clip bleed into row 22
    EXPECT_EQ(picture.At(32, 21), Blue);
}

TEST_F(PictureTest, TextOverAModelOfTheWindowKeepsItsSharpEdgesWhileTheModelsAreSmoothed) {
    AddCamera(R"(interface="true" background="#ffffff")");
    Build(R"(<MeshRenderer mesh="Sphere" scale="60" color="#8090a0"/>)");
    // A stair of whole pixels, which the smoothing of a model's edges would blend.
    Image stair(16, 16, Black);
    // Row y is green from column y to the right end, which gives steps of one pixel. The rectangle
    // is 16 units for 16 pixels, so each pixel of the picture falls on exactly one of the screen.
    for (int y = 0; y < 16; ++y) stair.Fill({y, y, 16 - y, 1}, Green);
    Texture picture(stair);
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = &picture, .placement = {.order = 1}}, {-8, -8, 16, 16}); });
    const Image shown = CaptureScreen();
    // The outermost pixels are smoothed with the model's beside them, as a glyph's clear rim would be.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) ASSERT_EQ(shown.At(24 + x, 24 + y), stair.At(x, y)) << x << "," << y;
    const Pixel rim = shown.At(2, 32);
    EXPECT_TRUE(rim.r > 0 && rim.r < 255) << "the model's own edge is still smoothed";
}

TEST_F(PictureTest, BatchesKeepTheirOwnTexturesAndShowEdits) {
    AddCamera(R"(interface="true" background="#ffffff")");
    Texture left(Image(2, 1, Red)), right(Image(2, 2, Green));
    left.Edit().Set(1, 0, {});
    OnDraw([&](DrawList& list) {
        AddRect(list, {.texture = &left}, {-32, -32, 32, 64});
        AddRect(list, {.texture = &right}, {0, -32, 32, 64});
    });
    Window window;
    EXPECT_EQ(window.Capture().At(60, 60), Green);
    // Only the lower right pixel changes, which is drawn over columns 48 to 63 and rows 32 to 63.
    // The one above it, at (60, 2), must keep its green.
    right.Edit({1, 1, 1, 1}).Set(1, 1, Blue);
    const Image picture = window.Capture();
    EXPECT_EQ(picture.At(60, 60), Blue);
    EXPECT_EQ(picture.At(60, 2), Green);
    EXPECT_EQ(picture.At(2, 2), Red);
    // Column 16 lies where the red pixel and the transparent one meet and are blended. Red and the
    // white behind it both have 255 in that channel, so a lower value could only come from the
    // transparent pixel's own colour.
    EXPECT_GE(picture.At(16, 2).r, 254) << "no dark fringe towards what is transparent";
}

TEST_F(PictureTest, AWhitePictureKeptAsAlphaAloneDrawsAsInFullAndShowsEdits) {
    AddCamera(R"(interface="true" background="#ff0000")");
    Image ramp(4, 1);
    // The alphas are 0, 85, 170 and 255, each over 16 columns, so both ends and two steps between
    // them are compared.
    for (int x = 0; x < 4; ++x) ramp.Set(x, 0, {255, 255, 255, uint8_t(x * 85)});
    Texture full(ramp), alphaOnly(ramp);
    // From here on only the alpha is stored. Nothing is lost because each pixel of the ramp is
    // white, and turning it off again below gives back white with the same alphas.
    alphaOnly.SetWhite(true);
    OnDraw([&](DrawList& list) {
        AddRect(list, {.texture = &full}, {-32, 0, 64, 32});
        AddRect(list, {.texture = &alphaOnly}, {-32, -32, 64, 32});
    });
    Window window;
    const Image both = window.Capture();
    for (int x = 4; x < 64; x += 8) EXPECT_EQ(both.At(x, 16), both.At(x, 48)) << x;
    EXPECT_EQ(both.At(4, 48), Red);
    EXPECT_EQ(both.At(60, 48), (Pixel{255, 255, 255, 255}));
    alphaOnly.EditAlpha({0, 0, 1, 1})[0] = 255;
    EXPECT_EQ(window.Capture().At(4, 48), (Pixel{255, 255, 255, 255})) << "edited after it was sent";
    EXPECT_THROW(alphaOnly.Edit(), Error) << "it keeps no colours";
    alphaOnly.SetWhite(false);
    EXPECT_EQ(alphaOnly.GetImage().At(0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(alphaOnly.GetImage().At(1, 0), (Pixel{255, 255, 255, 85}));
}

TEST_F(PictureTest, ACoveragePictureShowsWhatWasEditedBeforeAndAfterItWasFirstSent) {
    AddCamera(R"(interface="true" background="#ff0000")");
    Texture glyphs = Texture::Coverage(4, 4, "glyphs");
    glyphs.EditAlpha({0, 0, 1, 1})[0] = 255;
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = &glyphs}, {-32, -32, 64, 64}); });
    Window window;
    EXPECT_EQ(window.Capture().At(4, 4), (Pixel{255, 255, 255, 255}));
    // The index counts from the start of the whole picture, not of the rectangle: row 3 times 4
    // plus column 3 is 15. The rectangle only tells which part has changed.
    glyphs.EditAlpha({3, 3, 1, 1})[15] = 255;
    const Image later = window.Capture();
    EXPECT_EQ(later.At(4, 4), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(later.At(60, 60), (Pixel{255, 255, 255, 255})) << "a part edited after the first sending";
}

TEST_F(PictureTest, AMeshPictureShowsWholeRowsEditedAfterItWasSent) {
    AddCamera();
    const auto quad = Build(R"(<MeshRenderer mesh="Quad" scale="64" shader="Unlit"/>)");
    const auto picture = New<Texture>(Image(8, 8, Red));
    quad->GetComponentInChildren<Renderer>()->OwnMaterial()->SetMainTexture(picture);
    Window window;
    EXPECT_EQ(window.Capture().At(16, 48), Red);
    // Edit takes the part that will change and gives the picture in its own coordinates, so Fill
    // is told the same rectangle again. The rows span the full width, and (16, 48) falls into row
    // 6 of the 8.
    picture->Edit({0, 4, 8, 4}).Fill({0, 4, 8, 4}, Blue);
    const Image edited = window.Capture();
    EXPECT_EQ(edited.At(16, 48), Blue) << "the lower rows, sent from the picture itself";
    EXPECT_EQ(edited.At(48, 16), Red);
}

// A picture from a file can be read again, so its pixels need not stay in memory once they were
// sent. An edit ends that: the file no longer matches, and letting go would lose the change.
TEST_F(PictureTest, APictureFromAFileLetsItsPixelsGoOnceSentAndReadsThemAgainWhenNeeded) {
    Image corner(8, 8, Blue);
    corner.Fill({0, 0, 4, 4}, Red);
    Resources::MountFiles({{"corner.png", corner.EncodePng()}});
    AddCamera();
    Build(R"(<MeshRenderer mesh="Quad" scale="64" shader="Unlit" texture="corner"/>)");
    const Ptr<Texture> picture = Resources::Load<Texture>("corner");
    EXPECT_TRUE(picture->HoldsPixels());
    {
        Window window;
        EXPECT_EQ(window.Capture().At(16, 16), Red);
        EXPECT_FALSE(picture->HoldsPixels());
        EXPECT_TRUE(picture->IsOpaque()) << "worked out before they went";
    }
    Window window;  // a new context, to which everything is sent again
    EXPECT_EQ(window.Capture().At(16, 16), Red);
    EXPECT_EQ(window.Capture().At(48, 48), Blue);
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_EQ(picture->GetImage(), corner);
    // The pixels were let go, so they must be read back before the edit. The blue checked at (48,
    // 48) shows that the parts not edited came back too.
    picture->Edit({0, 0, 4, 4}).Fill({0, 0, 4, 4}, Green);
    EXPECT_EQ(window.Capture().At(16, 16), Green) << "edited after it was sent";
    EXPECT_EQ(window.Capture().At(48, 48), Blue);
    EXPECT_TRUE(picture->HoldsPixels()) << "an edited picture is no longer its file's";
}

// The quad is 12 pixels wide for 64 of the picture, over 5 to a pixel, so it is drawn from the
// smaller levels. These must come out the same whether the pixels came from memory, from encoded
// bytes or from a file.
TEST_F(PictureTest, PicturesFromFilesAndFromOtherFilesDrawSmallAsThoseMadeInMemory) {
    Image stripes(64, 64, Blue);
    for (int x = 0; x < 64; x += 4) stripes.Fill({x, 0, 1, 64}, Red);
    Resources::MountFiles({{"stripes.png", stripes.EncodePng()}});
    AddCamera(R"(background="#000000")");
    const auto material = Build(R"(<MeshRenderer mesh="Quad" scale="12" shader="Unlit"/>)")
                              ->GetComponentInChildren<Renderer>()
                              ->OwnMaterial();
    const Ptr<Texture> inside = Texture::FromEncoded(stripes.EncodePng(), "inside");
    Window window;
    material->SetMainTexture(New<Texture>(stripes));
    const Image inMemory = window.Capture();
    // Guards the comparisons below, which would also hold if all of the pictures were black.
    EXPECT_NE(inMemory, Image(inMemory.Width(), inMemory.Height(), {0, 0, 0, 255}));
    for (const Ptr<Texture>& picture : {inside, Resources::Load<Texture>("stripes")}) {
        material->SetMainTexture(picture);
        EXPECT_EQ(window.Capture(), inMemory) << "the levels halved where the pixels lay are the same";
        EXPECT_FALSE(picture->HoldsPixels());
    }
    EXPECT_EQ(inside->GetImage(), stripes) << "decoded again from the bytes it kept";
}

TEST_F(PictureTest, ASeeThroughPictureFromAFileIsReadAgainForItsBlendedForm) {
    Image stripes(2, 2, Green);
    stripes.Fill({1, 0, 1, 2}, {0, 255, 0, 0});
    Resources::MountFiles(
        {{"stripes.png", stripes.EncodePng()}, {"Shaders/Cut.xml", R"(<Shader base="Cutout" lit="false"/>)"}});
    AddCamera(R"(interface="true" background="#ffffff")");
    Build(R"(<MeshRenderer mesh="Quad" position="0 16 0" scale="64 32 1" shader="Cut" texture="stripes"/>)");
    const Ptr<Texture> picture = Resources::Load<Texture>("stripes");
    Window window;
    EXPECT_EQ(window.Capture().At(8, 8), Green);
    EXPECT_FALSE(picture->HoldsPixels());
    // The cutout mesh was drawn from one form of the picture, but a widget blends and needs
    // another. The pixels are gone by now, so the file has to be read a second time, and they are
    // let go again afterwards.
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = picture.get()}, {-32, -32, 64, 32}); });
    const Image both = window.Capture();
    EXPECT_EQ(both.At(8, 8), Green) << "cut out";
    EXPECT_EQ(both.At(8, 56), Green) << "blended";
    EXPECT_EQ(both.At(56, 56), (Pixel{255, 255, 255, 255}));
    EXPECT_FALSE(picture->HoldsPixels());
}

TEST_F(PictureTest, APictureSentAheadLetsItsPixelsGoAndIsDrawnFromWhatWasSent) {
    Image stripes(2, 2, Green);
    stripes.Fill({1, 0, 1, 2}, {0, 255, 0, 0});
    Resources::MountFiles({{"stripes.png", stripes.EncodePng()}});
    AddCamera(R"(interface="true" background="#ffffff")");
    const Ptr<Texture> picture = Resources::Load<Texture>("stripes");
    Window window;
    // Sends the form that the widget below draws from, so the drawing needs no pixels of its own.
    // The window is made first, so there is a context to send to.
    picture->SendAhead(Texture::Alpha::Premultiplied);
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_FALSE(picture->IsOpaque()) << "worked out before they went";
    // The swapped file is red all over. A second reading would turn the green at (8, 32) red and
    // cover the white at (56, 32).
    Resources::MountFiles({{"stripes.png", Image(2, 2, Red).EncodePng()}});  // were it read again, it would show
    OnDraw([&](DrawList& list) { AddRect(list, {.texture = picture.get()}, {-32, -32, 64, 64}); });
    const Image drawn = window.Capture();
    EXPECT_EQ(drawn.At(8, 32), Green);
    EXPECT_EQ(drawn.At(56, 32), (Pixel{255, 255, 255, 255})) << "blended over the background";
    EXPECT_FALSE(picture->HoldsPixels());
}

TEST_F(PictureTest, ACutoutHasHolesWherePictureOrTintAllowAndAWhitePictureFollowsEdits) {
    Resources::MountFiles({{"Shaders/Cut.xml", R"(<Shader base="Cutout" lit="false"/>)"}});
    AddCamera();
    const auto quad = Build(R"(<MeshRenderer mesh="Quad" scale="64" shader="Cut" color="#ff00ff"/>)");
    const auto material = quad->GetComponentInChildren<Renderer>()->OwnMaterial();
    const auto picture = New<Texture>(Image(8, 8, {255, 255, 255, 255}));
    material->SetMainTexture(picture);
    Window window;
    constexpr Pixel Magenta{255, 0, 255, 255};
    constexpr PixelRect corner{0, 0, 4, 4};
    EXPECT_EQ(window.Capture().At(16, 16), Magenta) << "an opaque white picture";
    // Blue times the magenta tint stays blue, so this shows that an edited picture is no longer
    // treated as plain white.
    picture->Edit(corner).Fill(corner, Blue);
    EXPECT_EQ(window.Capture().At(16, 16), Blue);
    picture->Edit(corner).Fill(corner, {255, 255, 255, 0});
    EXPECT_EQ(window.Capture().At(16, 16), Black) << "a hole";
    EXPECT_EQ(window.Capture().At(48, 48), Magenta);
    // Back to white all over, after which the hole must close again.
    picture->Edit(corner).Fill(corner, {255, 255, 255, 255});
    EXPECT_EQ(window.Capture().At(16, 16), Magenta);
    // The picture is opaque here, so only the tint's alpha of 0.2 can cut the quad away. What
    // shows is the black background.
    material->SetColor("_MainColor", Color(1, 1, 1, 0.2f));
    EXPECT_EQ(window.Capture().At(48, 48), Black) << "a faint tint cuts it all away";
}

TEST_F(PictureTest, CamerasDrawByDepthIntoTheirViewports) {
    // Built first but of depth 1, so it must be drawn after the other camera, or red would cover
    // it. The viewport counts from the lower left, while the picture's rows count from the top,
    // hence the rectangle at (100, 50) below.
    AddCamera(R"(depth="1" viewport="0.5 0 0.5 0.5" background="#0000ff")");
    AddCamera(R"(background="#ff0000")");
    Window window;
    // The size changes after the window was made, and the capture must follow it.
    Screen::SetSize(200, 100);
    Image expected(200, 100, Red);
    expected.Fill({100, 50, 100, 50}, Blue);
    EXPECT_EQ(window.Capture(), expected);
}

TEST_F(PictureTest, AShaderFileFollowsItsParametersAndABrokenOneIsReportedOnce) {
    Resources::MountFiles({{"Shaders/Broken.xml", "<Shader><Surface>nonsense</Surface></Shader>"},
                           {"Shaders/Paint.xml", R"(<Shader base="Unlit"><Color name="_Paint"/><Surface>
                                vec4 Surface(vec2 uv) {
                                #ifdef HAS_Paint
                                    return _Paint;
                                #endif
                                    return vec4(1, 0, 0, 1);
                                }</Surface></Shader>)"}});
    AddCamera();
    const auto material = Build(R"(<MeshRenderer mesh="Quad" scale="64" shader="Paint"/>)")
                              ->GetComponentInChildren<Renderer>()
                              ->OwnMaterial();
    Window window;
    EXPECT_EQ(window.Capture().At(9, 9), Red);
    // Once the parameter has a value, HAS_Paint is defined and the other branch is taken. Before
    // that the shader falls back to its red.
    material->SetColor("_Paint", Blue.ToColor());
    EXPECT_EQ(window.Capture().At(9, 9), Blue);
    material->SetShader("Broken");
    // This and the capture below draw with the broken shader twice, yet the error must be reported
    // a single time. The quad is left out, so the background stays black.
    window.Draw();
    EXPECT_EQ(window.Capture().At(9, 9), Black);
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
}

TEST_F(PictureTest, AllBuiltInShadersCompile) {
    AddCamera();
    Window window;
    for (const char* name : {"Lit", "LitTwoSided", "Unlit", "Cutout", "LitTransparent", "Transparent", "Additive",
                             "Shadow", "Widget", "WidgetGrey"}) {
        const auto quad = Build(fmt::format(R"(<MeshRenderer mesh="Quad" scale="64" shader="{}" gloss="1"/>)", name));
        quad->GetComponentInChildren<Renderer>()->OwnMaterial()->SetMainTexture(Texture::White());
        // The background is black, so a bright red channel shows that the shader compiled and drew
        // the white picture.
        EXPECT_GT(window.Capture().At(9, 9).r, 200) << name;
        // Removed before the next one is built, or a quad left over could light the pixel in place
        // of a shader that fails.
        quad->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
