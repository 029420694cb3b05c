/*
 * Checks GameTool's helpers for resource paths, layered textures, colours, prices, motion and
 * meshes, along with the purse that the price check reads. Most tests call a function and compare
 * its result at once; the user, the money and the item table are set through singletons first, as
 * the functions look there and not at an argument. Where a result arrives by callback, the test
 * keeps it in a variable or a list.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTool.h"
#include "tests/ui/WindowFixture.h"
#include "world/items/ItemMgr.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace GameTool;
using GameToolTest = WindowTest;

TEST_F(GameToolTest, PathsFollowTheKindOfItem) {
    // Two items are enough: one that names its own picture, "cloth", and one that names none. Both
    // have the fbx_id "0", which the two kinds treat differently.
    ItemMgr::i().SetXml(
        R"(<items><item item_id="40200001" fbx_id="0" png_id="cloth"/><item item_id="20100001" fbx_id="0"/></items>)");
    // The first digits of an id choose the folder. A picture name given by the caller may change
    // it: 1f600001 moves from Clothes/Mask to Clothes, while 1f300001 stays in Mask. A model id of
    // "0" is used as it is for the furniture 40200001, but the consumable 20100001 falls back to
    // its own id. An id of an unknown kind gives the bare "ItemRes/", and a name with ".." in it
    // gives an empty path.
    const std::pair<std::string, const char*> cases[] = {
        {GetTexturePathByItemId("1f600001"), "ItemRes/Clothes/Mask/1f600001"},
        {GetTexturePathByItemIdPngId("1f600001", "p"), "ItemRes/Clothes/p"},
        {GetTexturePathByItemIdPngId("1f300001", "p"), "ItemRes/Clothes/Mask/p"},
        {GetTexturePathByItemId("1f400001"), "ItemRes/Clothes/EyeBall/1f400001"},
        {GetTexturePathByItemId("42d00001"), "ItemRes/Paint/Textures/YardFence/42d00001"},
        {GetTexturePathByItemIdPngId("42d00001", "p"), "ItemRes/Paint/Textures/p"},
        {GetTexturePathByItemId("40a00001"), "ItemRes/Paint/Textures/Floor/40a00001"},
        {GetTexturePathByItemId("40200001"), "ItemRes/Paint/Textures/cloth"},
        {GetTexturePathByItemId("30100001"), "ItemRes/"},
        {GetResPathByItemId("1f100001"), "ItemRes/Clothes/Skin/1f100001"},
        {GetFbxPathByItemId("40200001"), "ItemRes/Paint/0"},
        {GetFbxPathByItemId("20100001"), "ItemRes/Consumables/20100001"},
        {GetIcon("../secret"), ""},
        {GetTexturePathByItemIdPngId("40a00001", "../secret"), ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST_F(GameToolTest, APictureNameThatLeadsElsewhereLoadsNothing) {
    // The three names try a parent folder at the start, parent folders in the middle and a file
    // URL.
    for (const char* name : {"../prefs", "a/../../b.jpg", "file:///etc/httpd.conf"})
        GetHeadImg(name, 1, [this](const Ptr<Texture>& texture) { heard.push_back(texture ? "loaded" : "none"); });
    // No frame has run since the calls, so a refused name is answered with a null texture before
    // GetHeadImg returns; a caller must be ready for its callback that early.
    EXPECT_EQ(heard, Words(3, "none"));
}

TEST_F(GameToolTest, LayersAreMultipliedUnlessTheyAreMissingOrOfAnotherSize) {
    // Yellow times cyan is green: (1, 1, 0) * (0, 1, 1) = (0, 1, 0). Had the black layer of the
    // other size been multiplied in, the result would be black.
    const std::vector layers{GenTextureWithColor(4, 4, {1, 1, 0, 1}), Ptr<Texture>(),
                             GenTextureWithColor(2, 2, Color::Black), GenTextureWithColor(4, 4, {0, 1, 1, 1})};
    Ptr<Texture> later;
    CombineMask(layers, [&](const Ptr<Texture>& texture) { later = texture; });
    // CombineMask hands over its texture through the callback, and the step gives it a frame to do
    // so. CombineTexture returns the same picture directly.
    driver.Step();
    EXPECT_EQ(later->GetImage(), Image(4, 4, {0, 255, 0, 255}));
    EXPECT_EQ(CombineTexture(layers)->GetImage(), later->GetImage());
    // A missing layer is skipped further down the list, but a missing first layer gives no texture
    // at all, even with a good one behind it.
    EXPECT_FALSE(CombineTexture({nullptr, layers[0]}));
}

TEST(GameTool, ColoursAndRelationIcons) {
    EXPECT_EQ(GetRGBFromHSV(0, 1, 255, 1), (Color{1, 0, 0, 1}));
    // The brightness counts up to 255. Hue 210 is 210 / 60 = 3.5, half way through the sector from
    // cyan to blue, so green has fallen to 0.5 while blue is full. The last argument passes
    // through as alpha.
    EXPECT_EQ(GetRGBFromHSV(210, 1, 255, 0.5f), (Color{0, 0.5f, 1, 0.5f}));
    // Hue 360 is not wrapped round to 0, which would give red; it lies outside the range and comes
    // out black.
    EXPECT_EQ(GetRGBFromHSV(360, 1, 255, 1), Color::Black);
    // From 2 on the sprite's number is one less than the index, so 1 and 2 share a sprite; 7 gets
    // a suffix, and 8 has no sprite and gives an empty name.
    for (const auto& [index, name] :
         {std::pair{1, "bar_sign_1"}, {2, "bar_sign_1"}, {5, "bar_sign_4"}, {7, "bar_sign_6_0"}, {8, ""}})
        EXPECT_EQ(GetRelationIconSpriteName(index, true), name);
}

TEST_F(GameToolTest, BoundBonesAreSpentFirstAndAnAlertNamesTheFirstThingThatIsLacking) {
    UserMgr::i().SetMyUserData(New<UserData>());
    MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const auto purse = [&] { return Purse{money.Gold(), money.Bone(), money.BindBone()}; };
    // Clears old tips first, so that the current one belongs to this call. The check returns true
    // when nothing is lacking, which becomes the empty string here.
    const auto complaint = [](int gold, int bone, bool total, int level) {
        TipMgr::GC();
        return CheckMyOptionLimit(gold, bone, total, level) ? "" : TipMgr::i().Current()->m_strText;
    };
    money.SetGold(10);
    money.SetBone(30);
    money.SetBindBone(20);

    // Level, gold and bones are all lacking here, and the level is named first; with the level
    // met, the next line gets the gold.
    EXPECT_EQ(complaint(100, 99, false, 10), LocalLang::HINT_MIN_LEVEL(10));
    EXPECT_EQ(complaint(100, 99, false, 1), LocalLang::BUY_USE_GLOD_LACK(10, 100));
    // Amounts are shown with separators for thousands, so the expected text is built from strings.
    EXPECT_EQ(complaint(12345, 0, false, 1), LocalLang::BUY_USE_GLOD_LACK("10", "12,345"));
    // Without the total flag just the free bones count, 30 against 50. With it the bound ones are
    // added, 30 + 20 = 50, so 51 is refused and 50 passes.
    EXPECT_EQ(complaint(10, 50, false, 0), LocalLang::BUY_USE_BONE_NOBIND_LACK(30, 50));
    EXPECT_EQ(complaint(0, 51, true, 0), LocalLang::BUY_USE_BONE_LACK(50, 51));
    EXPECT_EQ(complaint(0, 50, true, 0), "");

    const Ptr<MoneyPayment> first = MoneyPayment::Bones(30);
    // The 20 bound bones go first and the other 10 come from the free ones: 30 - 10 = 20.
    EXPECT_EQ(purse(), (Purse{10, 20, 0}));
    const Ptr<MoneyPayment> second = MoneyPayment::Bones(25);
    // With no bound bones left, 20 - 25 gives -5: a payment takes its whole sum and does not
    // itself check the limit.
    EXPECT_EQ(purse(), (Purse{10, -5, 0}));
}

TEST_F(GameToolTest, ThingsTurnAndMove) {
    const Ref<Node> dog = Node::Create("dog");
    // One call turns the dog part of the way, so it takes many to arrive. The target's height of
    // 50 is ignored: the dog turns about the upright axis to 90 degrees and does not tilt.
    for (int frame = 0; frame < 60; ++frame) RotateTowards(dog, Vec3(10, 50, 0));
    EXPECT_LT(Distance(dog->Euler(), Vec3(0, 90, 0)), 0.5f);
    dog->SetPosition({10, 0, 0});
    SimpleMove(dog, {0, 0, 30}, 0.5f, true);
    // The move swings round the origin: half way in direction between the x and z axes, and half
    // way in length between 10 and 30, which is 20. A straight move would have ended at (5, 0,
    // 15).
    EXPECT_LT(Distance(dog->Position(), Normalized(Vec3(1, 0, 1)) * 20.f), 0.01f);
}

TEST_F(GameToolTest, CombinedMeshesKeepOneMaterialForEachPart) {
    const Ref<Node> root = Node::Create("root");
    const std::vector materials{New<Material>(), New<Material>()};
    // Both parts are the same cube, so they differ in their material alone, and merging by mesh
    // would show up as a missing submesh.
    for (const Ptr<Material>& material : materials) {
        const Ref<MeshRenderer> part = Node::Create("part", root)->AddComponent<MeshRenderer>();
        part->SetMesh(Mesh::Cube());
        part->SetMaterial(material);
    }
    const Ref<MeshRenderer> whole = CombineMeshes(root)->GetComponent<MeshRenderer>();
    EXPECT_EQ(whole->SharedMaterials(), materials);
    EXPECT_EQ(whole->GetMesh()->SubMeshes().size(), 2u);
    // The second cube's vertices lie behind the first one's, so its indices must be raised by the
    // number of vertices in one cube.
    EXPECT_EQ(whole->GetMesh()->Indices().back(), Mesh::Cube()->Indices().back() + Mesh::Cube()->Vertices().size());
    // The parts are switched off once combined, or they would be drawn a second time over the
    // whole.
    EXPECT_FALSE(root->Child(0)->IsActive());
}

}  // namespace
}  // namespace tamsel
