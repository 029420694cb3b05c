/*
 * Runs the development scenes and the helpers behind them, from plain index and time formatting
 * functions up to whole scenes with simulated input. The tests on the Engine fixture start a
 * driver first; those that need a scene then hand it short scripts that open the scene, wait, tap
 * or drag. After that they look nodes up by name and check their components directly. Faults
 * gathered by the driver are checked once more when each of these tests ends.
 */
#include <gtest/gtest.h>

#include "devscenes/DogAssembly.h"
#include "devscenes/Probes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/widgets/Label.h"
#include "pet/care/ThinkUI.h"
#include "petai/NNPetAI.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(DevScenes, BreedsAndClipsWrapRound) {
    using DogAssembly::NextAnim, DogAssembly::NextPet, DogAssembly::PreviousAnim, DogAssembly::PreviousPet;
    // Breeds count from 1 to 28 while clips count from 0 to 9, so the two wrap differently. A
    // breed of 0 is accepted as well: forward gives 1, back gives 28.
    EXPECT_EQ(NextPet(28, 28), 1);
    EXPECT_EQ(NextPet(0, 28), 1);
    EXPECT_EQ(PreviousPet(1, 28), 28);
    EXPECT_EQ(PreviousPet(0, 28), 28);
    EXPECT_EQ(NextAnim(9, 10), 0);
    EXPECT_EQ(PreviousAnim(0, 10), 9);
    EXPECT_EQ(NextAnim(3, 10), 4);
}

TEST(DevScenes, SpansReadAsHoursMinutesAndSeconds) {
    const TimeSpan hour = TimeSpan::FromSeconds(3600);
    // Whole days drop out of the text: 90061 seconds are 86400 + 3600 + 60 + 1, which reads
    // 01:01:01. A negative span keeps its sign in front.
    for (const auto& [span, text] : {std::pair{TimeSpan{864000000000}, "00:00:00"},
                                     {TimeSpan{0}, "00:00:00"},
                                     {TimeSpan{-hour.ticks}, "-01:00:00"},
                                     {TimeSpan::FromSeconds(90061), "01:01:01"}})
        EXPECT_EQ(test::FormatSpan(span), text);
}

/// The engine and its resources, without the game.
class Engine : public testing::Test {
protected:
    void SetUp() override {
        driver.setup.launch.scene = "";
        driver.Start();
    }
    void TearDown() override { driver.CheckFaults(); }

    // The node's name is what matters here, since pieces are registered and looked up by it.
    static Ref<SkinnedMeshRenderer> Piece(const Ref<Node>& source, const std::string& name) {
        return Node::Create(name, source)->AddComponent<SkinnedMeshRenderer>();
    }

    drive::Driver driver;
};

TEST_F(Engine, PiecesAreKnownByPartAndVariant) {
    const Ref<Node> source = Node::Create("source");
    const auto earB = Piece(source, "earB"), tail = Piece(source, "tail"), fur = Piece(source, "headA_teddy_fur");
    source->SetActive(false);  // hidden pieces count too
    DogAssembly::SourceRegistry data;
    GenerateDogScript2::Register(data, *source);
    // "earB" splits into the part "ear" and the variant "B".
    EXPECT_EQ(data["ear"]["B"], earB);
    EXPECT_FALSE(data["ear"].contains("A"));
    // A tail without a variant letter answers to more than one variant, here both "A" and "I".
    EXPECT_EQ(data["tail"]["A"], tail);
    EXPECT_EQ(data["tail"]["I"], tail);
    EXPECT_EQ(data["headA_teddy_fur"]["headA_teddy_fur"], fur);
    // The same fur is also filed under a second part name.
    EXPECT_EQ(data["xishi_ear_fur"]["headA_teddy_fur"], fur);
    // Two pieces of one name under the same source are refused. The fresh registry shows that the
    // clash lies within the source, not with entries from the first call.
    Piece(source, "earB");
    DogAssembly::SourceRegistry again;
    EXPECT_THROW(GenerateDogScript2::Register(again, *source), std::exception);
}

TEST_F(Engine, APartIsBoundToItsBonesByName) {
    const Ref<Node> target = Node::Create("target");
    const Ref<Node> a = Node::Create("a", target), c = Node::Create("c", a);
    const Ref<Node> source = Node::Create("source");
    const auto piece = Piece(source, "earB");
    // The source bones are siblings, while in the target c hangs below a, so only names can match
    // them.
    piece->SetBones({Node::Create("a", source), Node::Create("b", source), Node::Create("c", source)});
    const auto part = DogAssembly::AddPart(*target, "ear");
    DogAssembly::ChangePart(*part, *piece, DogAssembly::ActiveNodes(*target));
    ASSERT_EQ(part->Bones().size(), 3u);
    EXPECT_EQ(part->Bones()[0], a);
    EXPECT_FALSE(part->Bones()[1]);  // no namesake: the slot stays, so that c still meets its own bind pose
    EXPECT_EQ(part->Bones()[2], c);
}

TEST_F(Engine, AFingerOnTheScreenMeetsThePlaneOfTheCube) {
    driver.Run("scene TestTouch\n wait 0.2");
    const Ref<TestFG> touches = Node::FindInScene("touches")->GetComponent<TestFG>();
    const Vec3 middle = touches->GetWorldPos(512, 384);
    EXPECT_NEAR(middle.z, 0, 0.01f);
    EXPECT_NEAR(middle.x, 0, 0.5f);
    EXPECT_NEAR(middle.y, 0, 0.5f);
    // Away from the middle only the depth is known beforehand: it must stay on the plane.
    EXPECT_NEAR(touches->GetWorldPos(900, 100).z, 0, 0.01f);
}

TEST_F(Engine, ADraggedCubeFollowsTheFingerOnThePlane) {
    driver.Run("scene TestTouch\n wait 0.2\n drag cube 80%,50%");
    const Vec3 moved = Node::FindInScene("path/cube")->LocalPosition();
    EXPECT_LT(moved.x, -50);  // the camera looks down -z, so the right of the screen is -x
    EXPECT_NEAR(moved.z, 0, 0.01f);
}

TEST_F(Engine, TheFrameRateIsMeasuredEveryHalfSecond) {
    driver.Run("scene TestTime");
    const Ref<Node> fps = Node::FindInScene("probe/Canvas/fps");
    ASSERT_TRUE(fps);
    driver.Wait(0.2);
    // After 0.2 seconds no half second has passed, so the label still shows its first text. The
    // further second completes a measurement, and 50 frames a second means steps of 0.02 seconds.
    EXPECT_EQ(fps->GetComponent<Label>()->Text(), "FPS:0.00");
    driver.Wait(1);
    EXPECT_EQ(fps->GetComponent<Label>()->Text(), "FPS:50.00");
}

TEST_F(Engine, TheLineOfBreedsStandsHealthyWithNoBubbleOverIt) {
    driver.Run("scene PetLineup\n wait 1.5");
    const auto dogs = Node::FindInScene("lineup")->GetComponentsInChildren<NNPetAI>();
    // The exact count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(dogs.size(), 21u);
    for (const auto& dog : dogs) EXPECT_FALSE(ThinkUI::Of(*dog)) << dog->GetNode().Name();
}

TEST_F(Engine, TheWorkbenchStepsFromTheLastBreedToTheFirst) {
    // One step back wraps to breed 28, and one step forward from there wraps to 1.
    driver.Run("scene PetWorkbench\n wait 0.5\n tap btnPre");
    driver.Run("expect text m_lblCurr \"当前狗: 28\"\n tap btnNext\n expect text m_lblCurr is \"当前狗: 1 Shiba Inu\"");
    const Ref<Node> dog = Node::FindInScene("1_shiba");
    ASSERT_TRUE(dog);
    const auto parts = dog->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_GE(parts.size(), 12u);
    for (const auto& part : parts)
        EXPECT_EQ(part->Quality(), SkinnedMeshRenderer::SkinQuality::Bones4) << part->GetNode().Name();
}

}  // namespace
}  // namespace tamsel
