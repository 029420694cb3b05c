/*
 * Checks what a dog looks like after dressing, bathing, bombs, signs and footprints by inspecting
 * the built scene nodes, meshes and materials. Clothes go through PetDressMgr, which fills the
 * "dress" group and thins out the "skin" group beneath; vertex counts of the two show what is
 * covered. Looks that belong to the record, such as particles, blends and signs, are set on
 * PetData before Build, because the pet is made from it then.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/GlobalParameters.h"
#include "pet/look/PetDressMgr.h"
#include "pet/look/PetEffectMgr.h"
#include "tests/pet/PetFixture.h"
#include "world/items/BagItem.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {

class PetLook : public PetFixture {
protected:
    using Items = PetDressMgr::Items;

    /// Gives what came off.
    static Items Wear(Node& pet, const Items& items) {
        // The callback fills this local by reference, so the helper relies on HandleDressEvent
        // calling it before it returns.
        Items off;
        PetDressMgr::i()->HandleDressEvent(
            pet, items, [&](const Items&, const Items& takeOff) { off = takeOff; }, false);
        return off;
    }

    static size_t Vertices(const Node& pet, std::string_view group) {
        // The group must exist under the pet. One without meshes counts as 0, which is how an
        // empty "dress" group shows.
        size_t count = 0;
        for (const auto& mesh : pet.Find(group)->GetComponentsInChildren<SkinnedMeshRenderer>())
            count += mesh->GetMesh()->Vertices().size();
        return count;
    }

    const Ptr<BagItem> shirt = New<BagItem>("10300001"), trousers = New<BagItem>("10400001"),
                       dress = New<BagItem>("10700001");
};

TEST_F(PetLook, ADressDisplacesShirtAndTrousersAndGivesTheBodyBack) {
    const Ptr<PetData> dog = AddDog();
    Node& pet = Build(dog)->GetNode();
    const size_t bare = Vertices(pet, "skin");

    EXPECT_EQ(Wear(pet, {shirt, trousers}), Items());
    EXPECT_EQ(shirt->PetsId(), dog->m_nPetId);
    // Skin hidden by the clothes is left out of the mesh, so fewer vertices remain than on the
    // bare dog.
    EXPECT_LT(Vertices(pet, "skin"), bare);
    // The dress takes the place of both garments; they are handed back and no longer carry the
    // dog's id.
    EXPECT_EQ(Wear(pet, {dress}), (Items{shirt, trousers}));
    EXPECT_EQ(shirt->PetsId(), 0);
    EXPECT_GT(Vertices(pet, "dress"), 0u);

    // Wearing what is already worn takes it off, and the hidden skin returns in full.
    EXPECT_EQ(Wear(pet, {dress}), Items{dress});
    EXPECT_EQ(Vertices(pet, "skin"), bare);
    EXPECT_EQ(Vertices(pet, "dress"), 0u);
}

TEST_F(PetLook, AGarmentsTwinklesGoWithItWhenADressDisplacesIt) {
    Node& pet = Build(AddDog())->GetNode();
    // Searched anew at each call, because the node is destroyed and made again. It hangs on a
    // spine bone and not among the clothes, so emptying the "dress" group alone would leave it
    // behind.
    const auto twinkles = [&pet] { return pet.FindDescendant("10300006"); };
    const Ptr<BagItem> sweater = New<BagItem>("10300006");

    Wear(pet, {sweater});
    ASSERT_TRUE(twinkles());
    EXPECT_EQ(twinkles()->Parent()->Name(), "Bip001_Spine1");
    EXPECT_EQ(Wear(pet, {dress}), Items{sweater});
    driver.Wait(0.1);  // what is destroyed goes at the frame's end
    EXPECT_FALSE(twinkles());
    Wear(pet, {sweater});
    EXPECT_TRUE(twinkles());
}

TEST_F(PetLook, TheBathUndressesADogAndDressesItAgain) {
    const Ref<BasePetScript> script = Build(AddDog());
    Node& pet = script->GetNode();
    const size_t bare = Vertices(pet, "skin");
    Wear(pet, {shirt});
    // Both counts are kept, since the dog must get back its shirt and also the gap in the skin
    // beneath it.
    const std::pair dressed{Vertices(pet, "skin"), Vertices(pet, "dress")};

    EXPECT_EQ(script->SetReducedClean(), 100);
    // Half dirty at a cleanliness of 100; the full bath ends at 200 with 0.
    EXPECT_EQ(script->CleanMat()->GetFloat("_DirtyAlpha"), 0.5f);
    EXPECT_EQ(Vertices(pet, "skin"), bare);
    EXPECT_EQ(Vertices(pet, "dress"), 0u);
    script->RecoverClean();
    EXPECT_EQ(std::pair(Vertices(pet, "skin"), Vertices(pet, "dress")), dressed);
}

TEST_F(PetLook, DogsInTheSameGarmentShareItsMeshOnTheirOwnBones) {
    const auto shirtOf = [](Node& pet) {
        Wear(pet, {New<BagItem>("10300001")});
        PetDressMgr::i()->PutOnDress(pet);  // the parts, apart again
        return pet.Find("dress")->GetComponentInChildren<SkinnedMeshRenderer>();
    };
    Node &first = Build(AddDog())->GetNode(), &second = Build(AddDog())->GetNode();
    const Ref<SkinnedMeshRenderer> one = shirtOf(first), other = shirtOf(second);
    ASSERT_TRUE(one && other);
    EXPECT_EQ(one->GetMesh(), other->GetMesh());
    // Without this check the loops below would pass on an empty list of bones.
    EXPECT_FALSE(one->Bones().empty());
    for (const Ref<Node>& bone : one->Bones()) EXPECT_TRUE(bone && bone->IsUnder(first));
    for (const Ref<Node>& bone : other->Bones()) EXPECT_TRUE(bone && bone->IsUnder(second));
}

TEST_F(PetLook, EveryBreedWearsEveryGarmentAndEffect) {
    for (const int breed : PetTypeCfgMgr::i().allPetTypeDict().Keys()) {
        const Ptr<PetData> dog = AddDog(std::to_string(breed));
        // Four names joined by underscores must give four effect objects.
        dog->particle = "stars_hearts_blossoms_halo";
        Node& pet = Build(dog)->GetNode();
        EXPECT_EQ(dog->particleObjList.size(), 4u) << breed;
        PetDressMgr::i()->PutOnDress(pet);
        for (const auto& [id, garment] : ItemMgr::i().Items()) {
            // The comparison relies on the order of the ClothSubs values: those after
            // DecorationTail are skipped.
            if (garment->Type() != ItemTypes::Cloth || garment->Sub() > ClothSubs::DecorationTail) continue;
            const int before = pet.Find("dress")->ChildCount();
            PetDressMgr::i()->HandleDressEvent(pet, breed, id);
            EXPECT_GT(pet.Find("dress")->ChildCount(), before) << id << " on " << breed;
        }
        // Destroy would wait for the frame's end, and no frame runs in this loop, so the dogs of
        // all breeds would pile up.
        pet.DestroyNow();
    }
}

TEST_F(PetLook, ASecondBombDoesNotSpoilTheCoat) {
    const Ptr<PetData> dog = AddDog();
    dog->skinBlend = "1f100003";
    dog->alpha = 30;
    dog->boonExpire = BaseData::nowServerDateTime.AddHours(1);
    const Ref<BasePetScript> script = Build(dog);
    EXPECT_EQ(script->CleanMat()->GetFloat("_BlendPercent"), 0);
    script->SetToBomed();
    // An alpha of 30 becomes a blend of 0.3. The second round shows that recovering reads the
    // dog's value without altering it.
    for (int i = 0; i < 2; ++i) {
        script->RecoverBome();
        EXPECT_FLOAT_EQ(script->CleanMat()->GetFloat("_BlendPercent"), 0.3f);
    }
}

TEST_F(PetLook, AnEmptySignClearsBothColourLayers) {
    const Ptr<PetData> dog = AddDog();
    dog->sign = "1f700001_1f300001_1f700002";
    const Materials body = Build(dog)->mPetMaterials;
    for (const char* layer : {"_SignTex", "_ColorTex1", "_ColorTex2"}) EXPECT_TRUE(body[0]->GetTexture(layer)) << layer;
    // FreshSign works on the materials it is handed, so an empty sign has to remove the textures
    // that Build put there.
    PetFactory::FreshSign("", body);
    for (const char* layer : {"_SignTex", "_ColorTex1", "_ColorTex2"})
        EXPECT_FALSE(body[0]->GetTexture(layer)) << layer;
}

TEST_F(PetLook, PawsOnTheFloorLeavePrintsThatFade) {
    // The location is set before the dog is built, so that it stands in the lobby from its first
    // step.
    GlobalParameters::SetCurLocation(Location::Lobby);
    const Ptr<PetData> dog = AddDog();
    dog->footPrintColor = "5";
    Node& pet = Build(dog)->GetNode();
    EXPECT_TRUE(driver.WaitUntil([] { return static_cast<bool>(Node::FindInScene("foot_print")); }, 1));
    // The dog goes first, as it would keep leaving new prints and the search would never come up
    // empty.
    pet.Destroy();
    driver.Wait(2.5);
    EXPECT_FALSE(Node::FindInScene("foot_print"));
}

}  // namespace tamsel
