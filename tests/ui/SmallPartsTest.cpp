/*
 * Tests small interface helpers one by one: tab and one-shot buttons, input locks, the drag
 * cursor, tweens, model fading, frame animation, text cutting and the light on arrow art. Most
 * tests build just the node they need, under the top layer if it has to be seen or tapped, let the
 * driver pass time or input, and then read the component's state. Call-backs that must or must not
 * run leave words in `heard`.
 */
#include "WindowFixture.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Atlas.h"
#include "ui/FarmSpriteAnimation.h"
#include "ui/TSTweenTool.h"
#include "ui/TsButtons.h"
#include "ui/TsCursor.h"
#include "ui/UILocker.h"
#include "ui/WidgetTools.h"

namespace tamsel {
namespace {

using SmallPartsTest = WindowTest;

Ref<Node> OnScreen(const std::string& name) {
    return Node::Create(name, UIParent::LayerRoot(UILayerDef::TopLayer));
}

TEST_F(SmallPartsTest, TabsTellWhichIsOnAndAOneShotButtonClicksOnce) {
    const Ref<SampleUI> ui = SampleUI::AddUI();
    driver.Run(R"(
        tap second
        expect sprite second tab_sel
        tap first
        expect sprite second tab_normal
        tap once
        expect text once @COMPLETED
        tap once)");
    EXPECT_EQ(ui->clicks, 1);
    // Only two tabs were tapped, yet three letters stand here: the leading 1 came from the first
    // tab being on at the start, then 2 and 1 from the taps.
    EXPECT_EQ(ui->tabs, "121");
    // Arms the spent button again: its label returns to "Claim" and one more tap counts.
    ui->GetNode().GetComponentInChildren<TsDisabledButton>()->Actived();
    driver.Run("expect text once Claim\n tap once");
    EXPECT_EQ(ui->clicks, 2);
}

TEST_F(SmallPartsTest, AClickerIsDeafWhileAnyLockIsHeld) {
    struct Clicker : HostBehaviourClicker {
        void OnClick_Lock() override { ++clicks; }
        int clicks = 0;
    };
    const Ref<Node> node = OnScreen("clicker");
    // A tap needs an area to land on, so the node gets a size before it is tapped.
    node->AddComponent<Widget>()->SetSize({100, 100});
    const Ref<Clicker> clicker = node->AddComponent<Clicker>();
    UILocker::LockUI("a");
    UILocker::LockUI("b");
    // Locks go by name, so releasing "a" leaves "b" held and the first tap is lost. Only the tap
    // after UnlockAll counts, hence one click.
    UILocker::UnlockUI("a");
    driver.Run("tap clicker");
    UILocker::UnlockAll();
    driver.Run("tap clicker");
    EXPECT_EQ(clicker->clicks, 1);
}

TEST_F(SmallPartsTest, TheCursorCarriesAThingUnderTheFinger) {
    OnScreen("cursor")->AddComponent<TsCursor>();
    const Ref<Node> thing = Node::Create("thing");
    TsCursor::Set(thing);
    driver.Run("press 100,100\n move 612,284\n wait 0.1\n release");
    // Screen y runs down and the thing's runs up: with the origin at 512,384, the finger at
    // 612,284 is 612 - 512 = 100 across and 384 - 284 = 100 up.
    EXPECT_LT(Distance(Vec2(thing->Position()), Vec2(100, 100)), 1.5f);
}

TEST_F(SmallPartsTest, ATweenReplacesTheOneBeforeWithItsCallBack) {
    Node& node = *OnScreen("card");
    TSTweenTool::SetTweenPosition(node, 1, Vec3(0), Vec3(5), Note("replaced"));
    // The two halves add up to one second, so nothing is heard at 0.9 and "moved" is there at 1.9.
    // By then "replaced" would have been heard too, had the first tween lived on.
    TSTweenTool::SetTweenPosition(node, 0.5f, 0.5f, Vec3(0), Vec3(9), Ease::Linear, Note("moved"));
    TSTweenTool::SetTweenScale(node, 0, 0.5f, true, Vec3(2));
    driver.Wait(0.9);
    EXPECT_TRUE(heard.empty());
    driver.Wait(1);
    EXPECT_EQ(heard, Words{"moved"});
    EXPECT_EQ(node.LocalPosition(), Vec3(9));
    // The scale tween was given 2 for all three axes, but with its flag set x ends at 0.01.
    EXPECT_EQ(node.LocalScale(), Vec3(0.01f, 2, 2));

    const Ref<Sprite> sprite = node.GetOrAddComponent<Sprite>();
    // With no duration the tween is over as soon as it begins, and the fill has its final value
    // without a step of the driver.
    EXPECT_FALSE(TsTweenFill::Begin(node, 0, 0.25f)->IsPlaying());
    EXPECT_EQ(sprite->FillAmount(), 0.25f);
}

TEST_F(SmallPartsTest, FadingAModelLeavesTheMaterialThatItSharesAlone) {
    const Ptr<Material> shared = New<Material>();
    shared->SetColor(Color::White);
    const Ref<Node> model = Node::Create("model");
    const Ref<MeshRenderer> part = Node::Create("part", model)->AddComponent<MeshRenderer>();
    part->SetMaterial(shared);
    SceneObjectTweenAlpha::Begin(*model, 0.1f, 1, 0.25f);
    driver.Wait(0.2);
    // The part now shows a material of its own at alpha 0.25. Writing to the shared one would have
    // faded every other model that uses it.
    EXPECT_EQ(part->SharedMaterial()->GetColor(), Color::White.WithAlpha(0.25f));
    EXPECT_EQ(shared->GetColor(), Color::White);
}

TEST_F(SmallPartsTest, AFrameAnimationPlaysItsSpritesInOrderAndEnds) {
    const Ref<Sprite> sprite = OnScreen("frames")->AddComponent<Sprite>();
    sprite->SetSprite("loading1");
    sprite->GetNode().AddComponent<FarmSpriteAnimation>()->SetNamePrefix("loading");
    // The name is read before each step, and the reference is tested before each read because the
    // animation destroys its sprite at the end. The cap of 20 frames stops the loop should that
    // never happen.
    for (int frame = 0; frame < 20 && sprite; ++frame, driver.Step())
        if (heard.empty() || heard.back() != sprite->GetSprite()) heard.push_back(sprite->GetSprite());
    EXPECT_EQ(heard, (Words{"loading1", "loading2", "loading3", "loading4"}));
    EXPECT_FALSE(sprite);
}

TEST_F(SmallPartsTest, ATextIsCutToItsLabel) {
    const Ref<Label> label = OnScreen("label")->AddComponent<Label>();
    label->SetFontSize(20);
    label->SetWidth(200);
    EXPECT_EQ(GameTool::GetDisplayTxt(label, "abcdefghijkl"), "abcdefghijkl");
    // Of 25 letters 17 stay: where 20 fit, three give way to the dots. With a line break after
    // "a", less than three characters fit on the single line, so only the dots remain.
    EXPECT_EQ(GameTool::GetDisplayTxt(label, "abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopq...");
    EXPECT_EQ(GameTool::GetDisplayTxt(label, "a\nbcdefghijkl"), "...");
    label->EditStyle().maxLines = 2;
    // Two lines of ten wide characters again hold 20, so 17 stay. The cut counts characters and
    // not bytes, of which each of these takes three.
    EXPECT_EQ(GameTool::GetDisplayTxt(label, text::Encode(std::u32string(30, U'狗'))),
              text::Encode(std::u32string(17, U'狗')) + "...");
}

/// How far the bright pixels of a sprite lie from the middle of its shape: towards the light.
Vec2 LitSide(const Image& sheet, std::string_view name) {
    const SpriteFrame* frame = SpriteName(name).Frame();
    if (!frame) throw Error("no sprite {}", name);
    // Frames store their corners as shares of the sheet, so they are multiplied by its size to
    // give pixels.
    const Vec2 from = frame->uv.Min() * Vec2(sheet.Width(), sheet.Height());
    const Vec2 to = frame->uv.Max() * Vec2(sheet.Width(), sheet.Height());
    Vec2 middle(0), lit(0);
    float shape = 0, light = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Pixel pixel = sheet.At(x, y);
            // Mostly transparent pixels count for neither middle, so the soft rim and the empty
            // corners cannot shift the result.
            if (pixel.a < 128) continue;
            const float brightness = pixel.r + pixel.g + pixel.b;
            middle += Vec2(x, y), shape += 1;
            lit += Vec2(x, y) * brightness, light += brightness;
        }
    // The difference of two averages, one weighted by brightness. Pixels at x 0 and 10 with
    // brightness 300 and 100 give 1000 / 400 - 5 = -2.5, which means lit from the left. The frame
    // needs at least one solid pixel that is not black.
    return lit / light - middle / shape;
}

/// Arrows stand in pairs (the market's turning arrows, the kennel's stairs), and each pair is one shape mirrored: lit
/// from the same side, the bright pixels of one lie nearer that side than those of the other's mirror image, which
/// would be no nearer if the art were mirrored too.
TEST_F(SmallPartsTest, BothArrowsOfAPairAreLitFromTheTopLeft) {
    const Image sheet = Image::Decode(Resources::ReadFile("Atlas/UI.png").value(), "Atlas/UI.png");
    // Mirrored art would give opposite values, such as -0.5 and 0.5, whose sum of 0 fails. Light
    // from one side does not cancel out and leaves the sum below zero.
    EXPECT_LT(LitSide(sheet, "arrow_left").x + LitSide(sheet, "arrow_right").x, -0.1f);
    EXPECT_LT(LitSide(sheet, "arrow_down").y + LitSide(sheet, "arrow_up").y, -0.1f);
}

}  // namespace
}  // namespace tamsel
