/*
 * Draws widgets, reads the screen back and checks single pixels or counts of a colour. Most of the
 * pictures are laid over a white blocker, so white means that nothing covers the spot, or that
 * something white does. The rest of the tests look at what painting depends on: how many draw
 * calls a window takes, how an atlas is loaded, refused and let go, and how the glyph atlas makes
 * room once it is full.
 */
#include "WidgetFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Atlas.h"

namespace engine {
namespace {

class WidgetPaint : public WidgetFixture {
protected:
    /// Draws the layout over white.
    void Show(const std::string& xml) {
        Add(R"(<Blocker color="#ffffff" depth="-1"/>)");
        Add(xml);
        engine.Step();
        picture = CaptureScreen();
    }
    // Takes the same coordinates as the layout, from the middle with y upwards. Image rows run
    // downwards, hence the subtraction; y = 0 is the row just above the middle.
    Pixel At(int x, int y) const { return picture.At(picture.Width() / 2 + x, picture.Height() / 2 - 1 - y); }
    // Counts exact matches only, so edge pixels blended with their surroundings are left out.
    int Count(Pixel pixel) const { return static_cast<int>(std::ranges::count(picture.Pixels(), pixel)); }

    Image picture;
};

TEST_F(WidgetPaint, SlicesFillsClipsAndFades) {
    Show(R"(<Node>
        <Sprite sprite="frame" size="200 100"/>
        <Sprite sprite="icon" size="100" position="200 0 0" fillAmount="0.25" fillDirection="clockwise"/>
        <Sprite sprite="icon" size="100" position="-200 0 0" fillAmount="0.3" flip="x"/>
        <Widget size="20" clip="true" position="0 200 0"><Sprite sprite="icon" size="100"/></Widget>
        <Widget size="20" clip="true" position="0 300 0"><Sprite sprite="icon" size="100" rotation="0 0 30"/></Widget>
        <Widget alpha="0.5" position="0 -200 0"><Sprite sprite="icon" alpha="0.5" rotation="0 180 0"/></Widget>
    </Node>)");
    // The frame's left edge is at -100. Two pixels in is border and six pixels in is already the
    // inside, so the border stays thin however far the sprite is stretched.
    EXPECT_EQ(At(-98, 0), Red);
    EXPECT_EQ(At(-94, 0), White);
    // A quarter clockwise from the top fills only the upper right of the icon.
    EXPECT_EQ(At(220, 20), Blue);
    EXPECT_EQ(At(220, -20), White);
    // Flipped, the fill starts from the right edge at -150 and covers 30 of 100 units, down to
    // -180.
    EXPECT_EQ(At(-170, 0), Blue);
    EXPECT_EQ(At(-190, 0), White);
    // Both clips are 20 wide and end at 10, whether or not the sprite inside is rotated.
    for (const int y : {200, 300}) {
        EXPECT_EQ(At(9, y), Blue);
        EXPECT_EQ(At(11, y), White);
    }
    // The two alphas multiply to 0.25, so the white behind keeps 0.75 of its red: 191. The half
    // turn shows that a sprite is drawn from behind too.
    EXPECT_NEAR(At(0, -200).r, 191, 2);
}

TEST_F(WidgetPaint, SortsAndClipsAModelAmongTheWidgets) {
    Show(R"(<Node>
        <Sprite sprite="icon" size="300"/>
        <Widget size="100" clip="true"><MeshRenderer mesh="Quad" shader="Unlit" color="#ff0000" scale="200"/></Widget>
        <Sprite sprite="solid" size="20"/>
    </Node>)");
    // The quad is 200 wide but is clipped to 50 each side, so 70 shows the icon behind it. The
    // small sprite comes later in the tree and covers the middle.
    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(At(30, 0), Red);
    EXPECT_EQ(At(70, 0), Blue);
}

TEST_F(WidgetPaint, DrawsTextWithItsOutlineAndMarkupColours) {
    Show(
        R"(<Label text="A[0000ff]狗" markup="true" fontSize="60" color="#00ff00" outline="3" outlineColor="#ff0000"/>)");
    for (const Pixel ink : {Red, Blue, Pixel{0, 255, 0, 255}}) EXPECT_GT(Count(ink), 100);
}

TEST_F(WidgetPaint, ShowsTextInTheSceneTurnedToTheCamera) {
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->layers = LayerMask::Only(Layers::Default);
    // Turned by 90 degrees the text would stand edge on and show next to nothing; only the
    // billboard brings it round.
    Template::FromBytes(
        R"(<SceneText text="狗" color="#0000ff" position="0 0 200" rotation="0 90 0" billboard="true"/>)", "sign.xml")
        ->Instantiate();
    engine.Step();
    picture = CaptureScreen();
    EXPECT_GT(Count(Blue), 1000);
}

TEST_F(WidgetPaint, BatchesAWindowOfAHundredWidgets) {
    std::string cells;
    for (int i = 0; i < 33; ++i) cells += R"(<Button sprite="frame" icon="icon" text="Bone 骨"/>)";
    Add(R"(<Panel sprite="frame"><Blocker color="#00000080"/><ScrollView layout="grid" size="600">)" + cells +
        R"(</ScrollView><Label text="Shop" anchor="top"/></Panel>)");
    engine.Step();
    // Frames, icons, text and the dimmed background have to share one batch. A texture or state of
    // its own for any of them would raise the count.
    EXPECT_EQ(Graphics::Measure().drawCalls, 1u);
}

TEST_F(WidgetPaint, RefusesABrokenAtlasByName) {
    for (const char* xml : {"<Atlas", R"(<Atlas scale="0"/>)",
                            R"(<Atlas><Sprite name="a" x="90" y="0" width="9" height="9"/></Atlas>)"}) {
        try {
            Atlas::FromBytes(xml, "Atlas/UI.xml");
            ADD_FAILURE() << xml;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Atlas/UI.xml: "));
        }
    }
}

TEST_F(WidgetPaint, AnAtlasStaysWhileASpriteShowsItAndGoesWithWhatNobodyHolds) {
    std::weak_ptr<Atlas> atlas;
    {
        // This name alone holds the atlas, as a weak pointer does not. When the scope ends the
        // atlas may be unloaded, and a later name loads it again.
        const SpriteName icon("icon");
        atlas = Resources::Find<Atlas>("Atlas/UI");
        Resources::UnloadUnused();
        ASSERT_FALSE(atlas.expired());
        EXPECT_EQ(icon.Frame()->size, Vec2(20, 10));
    }
    Resources::UnloadUnused();
    EXPECT_TRUE(atlas.expired());
    const SpriteName again("icon");
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Frame()->size, Vec2(20, 10));
}

TEST(GlyphAtlas, StartsAfreshWhenItIsFull) {
    GlyphAtlas atlas;
    // Glyphs of 190 pixels, counted in quarters, fill the atlas soon. The loop stops at the first
    // one that gets no area, and that same key must fit once room is made.
    GlyphKey key{.character = U'狗', .quarterSize = 4 * 190};
    while (!atlas.Find(key).area.IsEmpty()) ++key.character;
    atlas.MakeRoom();
    EXPECT_FALSE(atlas.Find(key).area.IsEmpty());
}

}  // namespace
}  // namespace engine
