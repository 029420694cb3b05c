// The controller asks the place that its pets stand in through the place's stage: a stage of the test's own, with no
// place behind it, stands in for the house, the street and the park.
#include <string>
#include <vector>

#include "game/Modes.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/scene/PetStage.h"
#include "petai/touch/ParkPetEventHandler.h"
#include "petai/touch/PlacePetEventHandlers.h"
#include "tests/petai/DogFixture.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The signed-in player's id. It also leads his pets' keys, so his pet 1 shows up in the checks as
// "5_1".
constexpr int Me = 5;

/// Answers what the test sets and writes down what it is told.
class FakeStage final : public PlaceStage, PetRooms, PetPair, PetGround {
public:
    // One object answers for all three parts. The bases after PlaceStage are inherited privately,
    // so outside code reaches them only through these accessors, and a test sets its answers on
    // the one stage.
    const PetRooms& Rooms() const override { return *this; }
    const PetPair& Pair() const override { return *this; }
    const PetGround& Ground() const override { return *this; }

    // The depth travels only with a camera: without one the answer is empty, whatever depth is
    // set. A camera with an empty depth is a case of its own, in which the controller goes by the
    // camera's own z.
    std::optional<Gathering> GatheringCamera() const override {
        if (!camera) return std::nullopt;
        return Gathering{camera, depth};
    }
    bool IsBusy() const override { return busy; }
    void Pressed(NNPetAI& pet) const override { heard.push_back("pressed " + pet.PetKey()); }
    void InteractionStarting(NNPetAI& my, NNPetAI& other, const Ptr<BagItem>& pot) const override {
        heard.push_back("starting " + my.PetKey() + " " + other.PetKey() + (pot ? " with a pot" : ""));
    }
    void InteractionStarted(NNPetAI& my, NNPetAI& other) const override {
        heard.push_back("started " + my.PetKey() + " " + other.PetKey());
    }

    bool MeetWhereTheyStand() const override { return inPlace; }
    bool SendsPetsAbout() const override { return sendsAbout; }
    bool GatherAfterDressing() const override { return gathers; }

    bool busy = false, inPlace = false, sendsAbout = false, gathers = false;
    Ref<Node> camera;
    std::optional<float> depth;
    mutable std::vector<std::string> heard;
};

class StageTest : public DogFixture {
protected:
    StageTest() {
        UserMgr::i().SetMyUserId(Me);
        UserMgr::i().SetMyUserData(New<UserData>());
        ctrl = Node::Create("PetAICtrl")->AddComponent<PetAICtrl>();
    }

    // Adding the component is all that opens a place: no test registers the stage with the
    // controller. Each call makes a node of its own, so several places can be open at once.
    static Ref<FakeStage> Open() { return Node::Create("place")->AddComponent<FakeStage>(); }
    // Lets the game run on for a moment after the destroy, so that the checks see the controller
    // once the place has gone.
    void Close(const Ref<FakeStage>& stage) {
        stage->GetNode().Destroy();
        driver.Wait(0.1);
    }
    /// A dog of that user under the controller.
    Ref<NNPetAI> Bound(int user, int petId) {
        const Ref<NNPetAI> pet = AddDog();
        const Ptr<PetData> data = pet->mPetData();
        // Both ids must be set before PetKey() is read, since the node's name and the controller's
        // binding take the key: user 15 with pet 3 is bound as "15_3".
        data->SetUserId(std::to_string(user));
        data->m_nPetId = petId;
        pet->GetNode().SetName(data->PetKey());
        pet->GetNode().SetParent(ctrl->mTfThis());
        ctrl->Bind(data->PetKey(), pet);
        return pet;
    }

    Ref<PetAICtrl> ctrl;
};

TEST_F(StageTest, APlaceAnswersWhileItIsOpenAndOneThatClosesLateLeavesTheNewerOne) {
    EXPECT_FALSE(PetAICtrl::Stage().Ground().GatherAfterDressing()) << "a bare floor";
    EXPECT_TRUE(PetAICtrl::Stage().Ground().BowlsLieAbout());
    EXPECT_FALSE(PetAICtrl::Stage().Ground().GatheringCamera());
    EXPECT_EQ(PetAICtrl::Stage().Rooms().RoomCameraX(40, 10), 40);

    const Ref<FakeStage> house = Open();
    EXPECT_EQ(&PetAICtrl::Stage(), house.Get());
    const Ref<FakeStage> street = Open();
    EXPECT_EQ(&PetAICtrl::Stage(), street.Get()) << "the place that opened last";
    // The older place closes first here. A close that simply cleared the current stage would lose
    // the street, which is still open.
    Close(house);
    EXPECT_EQ(&PetAICtrl::Stage(), street.Get());
    Close(street);
    EXPECT_FALSE(dynamic_cast<const FakeStage*>(&PetAICtrl::Stage())) << "a bare floor again";
}

TEST_F(StageTest, CalledPetsGatherBeforeTheStagesCameraAtItsDepthOrWithinTheRoom) {
    EXPECT_EQ(ctrl->GetSceenCenterPos(), Vec3(0)) << "no camera to gather before";
    const Ref<FakeStage> stage = Open();
    stage->camera = Node::Create("lens");
    stage->camera->SetLocalPosition({120, 300, 900});
    stage->depth = 10;
    // Holds x to -100..100 and z to -280..10. The camera's x of 120 is therefore cut to 100, and
    // its height of 300 plays no part: the spot's y is 5 in all three checks below.
    ctrl->SetValidRect(-100, 100, -280, 10);
    EXPECT_EQ(ctrl->GetSceenCenterPos(), Vec3(100, 5, 10));
    stage->depth.reset();
    EXPECT_EQ(ctrl->GetSceenCenterPos(), Vec3(100, 5, 10)) << "the room's depth, within its bounds";
    // This camera lies within the bounds on both axes, so its x and z come through unchanged.
    stage->camera->SetLocalPosition({-20, 300, -100});
    EXPECT_EQ(ctrl->GetSceenCenterPos(), Vec3(-20, 5, -100));
}

TEST_F(StageTest, TheStageHearsOfAPressAndOfAnInteractionAsItStartsAndHasStarted) {
    const Ref<FakeStage> stage = Open();
    const Ref<NNPetAI> mine = Bound(Me, 1), theirs = Bound(15, 3);
    StreetPetEventHandler().OnFingerDown(theirs, PetLocEnum::Head);
    ctrl->StartInterAction(mine, theirs, "cmd_ia_hello", {}, {});
    EXPECT_EQ(stage->heard, (std::vector<std::string>{"pressed 15_3", "starting 5_1 15_3", "started 5_1 15_3"}));
}

TEST_F(StageTest, WherePetsMeetWhereTheyStandTheyComeToNoViewAndThePlayerIsNotHeld) {
    const Ref<FakeStage> stage = Open();
    stage->inPlace = true;
    const Ref<NNPetAI> mine = Bound(Me, 1), theirs = Bound(15, 3);
    // The same call is made twice, with true for the message and with false for the meeting
    // itself. Neither may enter the interacting mode while the stage answers inPlace.
    ctrl->EnterInterMode(mine, theirs, true);
    EXPECT_FALSE(Modes::In(Mode::Interacting)) << "as the room's message arrives, nothing starts yet";
    ctrl->EnterInterMode(mine, theirs, false);
    EXPECT_FALSE(Modes::In(Mode::Interacting));
    for (const Ref<NNPetAI>& pet : {mine, theirs}) EXPECT_EQ(pet->StateName(), "ai");
    EXPECT_NE(mine->BehaviorName(), "ia_start");
}

TEST_F(StageTest, WherePlayersSendTheirPetsAboutARunKeepsToTheSpotThatThePetWasSentTo) {
    GlobalParameters::SetCurLocation(Location::Street);
    const Ref<FakeStage> stage = Open();
    const Ref<NNPetAI> mine = Bound(Me, 1);
    mine->SetTarget(Vec3(300, 0, 120));
    const Vec3 sent = mine->mMoveTargetTf->LocalPosition();
    // Only the stage's flag differs between this call and the one below, so the flag alone decides
    // between a fresh spot and the one sent to.
    EXPECT_NE(ctrl->GetRandomPosAroundCameraView(mine, true), sent) << "a spot of its own";
    stage->sendsAbout = true;
    EXPECT_EQ(ctrl->GetRandomPosAroundCameraView(mine, true), sent);
}

TEST_F(StageTest, TheDogsGatherAfterDressingWhereThePlaceAsksButNotOnANewPlayersFirstEntry) {
    const Ref<FakeStage> stage = Open();
    const Ref<NNPetAI> dressed = Bound(Me, 1), watcher = Bound(Me, 2);
    ctrl->SetAI("room");  // which the dressed dog takes again
    ctrl->SetCurrPetAI(dressed);
    // Runs one whole dressing and returns what the undressed dog does after it, so that the three
    // runs below differ only in the task record and the stage's flag.
    const auto dressAndBack = [&] {
        ctrl->EnterDressMode();
        EXPECT_EQ(watcher->BehaviorName(), "view_bath") << "the others watch the dressing";
        ctrl->ExitDressMode();
        driver.Wait(1.5);  // the camera goes back first
        return watcher->BehaviorName();
    };
    TaskMgr::i().taskRecord.completeDict.insert(1);
    EXPECT_EQ(dressAndBack(), "view_bath") << "a place that does not ask";
    stage->gathers = true;
    EXPECT_EQ(dressAndBack(), "goto_screen");
    // The stage still asks for the gathering here, so the emptied record alone keeps the dogs from
    // coming.
    TaskMgr::i().taskRecord.completeDict.clear();
    EXPECT_EQ(dressAndBack(), "view_bath") << "no task done yet: the first entry, which the guide leads";
}

TEST_F(StageTest, WhileThePlayerIsBusyThereHisPetTakesNoTouch) {
    const Ref<FakeStage> stage = Open();
    const Ref<NNPetAI> mine = Bound(Me, 1);
    EXPECT_TRUE(ParkPetEventHandler::CanTouch(*mine));
    stage->busy = true;
    EXPECT_FALSE(ParkPetEventHandler::CanTouch(*mine));
}

}  // namespace
}  // namespace tamsel
