/*
 * Checks how the pet controller keeps track of pets and moves them as a group: called to the
 * screen, bathing, dressing, training or meeting. Pets are bound under keys made of owner and pet
 * id, and lists, selection and slots build on those keys. Mode tests enter a mode, look at places,
 * AI keys and behaviours, and then leave it to see the room's AI return. User, tasks, location and
 * modes are shared global state, so the fixture sets up what the tests rely on.
 */
#include <map>
#include <set>

#include "engine/core/Screen.h"
#include "game/Modes.h"
#include "pet/BasePetScript.h"
#include "petai/PetAIFacts.h"
#include "petai/scene/PetAICtrl.h"
#include "tests/petai/DogFixture.h"
#include "world/Facts.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetConst.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The tests spell this id out in their keys, such as "5_1", so changing it means changing those
// too.
constexpr int Me = 5;

// Provides a sitting room with a signed-in user who has no pets yet.
class ControllerTest : public DogFixture {
protected:
    ControllerTest() {
        client->isEnterGame = true;
        UserMgr::i().SetMyUserId(Me);
        UserMgr::i().SetMyUserData(New<UserData>());
        // With the guide still active, a first call would leave the pets where they are, and the
        // tests that call them would fail.
        TaskMgr::i().taskRecord.skipGuide = TaskConst::SKIP_GUIDE_YES;
        ctrl = Node::Create("PetAICtrl")->AddComponent<PetAICtrl>();
        ctrl->InitAtSittingRoom();
        GlobalParameters::SetCurLocation(Location::Lobby);
    }

    /// A dog of that user under the controller, with the key "<user>_<pet>".
    Ref<NNPetAI> Bound(int user, int petId, Vec3 at = {}) {
        const Ref<NNPetAI> pet = AddDog(at);
        const Ptr<PetData> data = pet->mPetData();
        // The key is built from these two ids, so they are set before PetKey() is read: user 5 and
        // pet 1 give "5_1".
        data->SetUserId(std::to_string(user));
        data->m_nPetId = petId;
        pet->GetNode().SetName(data->PetKey());
        pet->GetNode().SetParent(ctrl->mTfThis());
        // A running number shared by all pets and not reset here, so a test should ask a pet for
        // its index and not assume one.
        pet->SetIdx(NNPetAI::allPetsId++);
        ctrl->Bind(data->PetKey(), pet);
        return pet;
    }

    Ref<PetAICtrl> ctrl;
};

TEST_F(ControllerTest, AKeyIsBoundOnceAndSortedByItsOwner) {
    const Ref<NNPetAI> first = Bound(Me, 1), other = Bound(15, 3);
    // Binding a known key again replaces its pet but does not list the key twice. An empty key or
    // an empty pet is ignored, so two keys remain.
    ctrl->Bind("5_1", other);
    ctrl->Bind("", first);
    ctrl->Bind("5_2", Ref<NNPetAI>());
    EXPECT_EQ(ctrl->GetBind("5_1"), other);
    EXPECT_EQ(ctrl->mPetList(), (PetAICtrl::Keys{"5_1", "15_3"}));
    EXPECT_EQ(ctrl->mMyPetList(), PetAICtrl::Keys{"5_1"});
    EXPECT_EQ(ctrl->PetListInCurScene("15"), PetAICtrl::Keys{"15_3"});
    // The owner is the part before the underscore, so "5_15" is mine and "15_5" is not, although
    // both contain a 5.
    EXPECT_TRUE(PetAICtrl::IsMyPet("5_15"));
    EXPECT_FALSE(PetAICtrl::IsMyPet("15_5"));

    // Releasing an unknown key changes nothing.
    ctrl->ReleaseBind("7_7");
    EXPECT_EQ(ctrl->mPetList().size(), 2u);
    ctrl->ReleaseBind("15_3");
    EXPECT_EQ(ctrl->mOtherPetList(), PetAICtrl::Keys{});
    EXPECT_FALSE(ctrl->HasBind("15_3"));
}

TEST_F(ControllerTest, WithNothingSelectedTheDefaultsFallBackInTurn) {
    EXPECT_FALSE(ctrl->defaultPetAI());
    EXPECT_FALSE(ctrl->DressPet());
    EXPECT_FALSE(ctrl->TrainPetAI());
    const Ref<NNPetAI> first = Bound(Me, 1), second = Bound(Me, 2);
    // With pets bound but none selected, the first one serves. A selection then takes over, and
    // OtherPetAI stays empty because no one else's pet was selected.
    EXPECT_EQ(ctrl->DressPet(), first);
    ctrl->SetCurrPetAI(second);
    EXPECT_EQ(ctrl->TrainPetAI(), second);
    EXPECT_EQ(ctrl->MyPetAI(), second);
    EXPECT_FALSE(ctrl->OtherPetAI());
}

TEST_F(ControllerTest, DeletingMySelectedPetClearsTheSelectionButRemembersItsRecord) {
    const Ref<NNPetAI> pet = Bound(Me, 1), theirs = Bound(15, 3);
    // My selection and the one among other users' pets are kept apart: choosing mine afterwards
    // does not replace theirs, and deleting mine leaves theirs in place.
    ctrl->SetCurrPetAI(theirs);
    ctrl->SetCurrPetAI(pet);
    const Ptr<PetData> record = pet->mPetData();
    EXPECT_EQ(UserMgr::i().MyUserData()->CurSelPetData(), record);

    ctrl->DelPet("5_1");
    EXPECT_FALSE(ctrl->MyPetAI());
    EXPECT_EQ(ctrl->OtherPetAI(), theirs);
    EXPECT_EQ(UserMgr::i().MyUserData()->CurSelPetData(), nullptr);
    EXPECT_EQ(ctrl->myLastSelPetData, record);
    EXPECT_FALSE(ctrl->HasBind("5_1"));
    // The binding is gone at once, but the pet itself is checked after a short wait that gives its
    // node time to be destroyed.
    driver.Wait(0.1);
    EXPECT_FALSE(pet);
    EXPECT_EQ(ctrl->CurrPetAI(), nullptr);
}

TEST_F(ControllerTest, TheFirstPetStandsInTheMiddleAndBeyondTheLastSlotAPetGoesThereToo) {
    const Vec3 centre{0, 5, 40};
    // Of 63 pets, index 0 takes the centre. Indices 1 to 61 fill the rows, so 62 is the first with
    // no slot left and goes to the centre as well.
    EXPECT_EQ(ctrl->GetScreenPos(63, 0, centre), PetAICtrl::GetNodePos(centre));
    EXPECT_EQ(ctrl->GetScreenPos(63, 62, centre), PetAICtrl::GetNodePos(centre));
}

TEST_F(ControllerTest, CalledPetsFillFiveRowsOfSlotsFromTheMiddleOfTheView) {
    const Vec3 centre{0, 5, -150};
    struct Case {
        int slot, x, z;
    };
    // The cases take the ends of the rows: slots 1 to 6 stand at z 0, 7 to 16 at 15, 17 to 31 at
    // 30 and 32 to 46 at 45, and the last row ends with slot 61 at 60. A row's last slot lies on
    // its far left, as with slot 6 at x -45.
    for (const Case& slot : {Case{1, 15, 0}, Case{6, -45, 0}, Case{7, 5, 15}, Case{16, -65, 15}, Case{17, 0, 30},
                             Case{31, -140, 30}, Case{32, 0, 45}, Case{46, -140, 45}, Case{61, -140, 60}})
        EXPECT_EQ(ctrl->GetScreenPos(3, slot.slot, centre), PetAICtrl::GetNodePos(centre + Vec3(slot.x, 0, slot.z)))
            << "slot " << slot.slot;
}

TEST_F(ControllerTest, CalledPetsRunToTheirSlotsPawAtTheScreenAndChooseAgain) {
    const std::vector<Ref<NNPetAI>> pets = {Bound(Me, 1, {-200, 0, -200}), Bound(Me, 2, {200, 0, -220}),
                                            Bound(15, 3, {0, 0, 100})};
    ctrl->AllPetGotoScreen(true);
    for (const Ref<NNPetAI>& pet : pets) EXPECT_EQ(pet->BehaviorName(), "goto_screen");
    std::map<std::string, Vec3> pawedAt;
    std::set<std::string> backToItself;
    // Runs at every poll and takes notes. try_emplace keeps the place where a pet first pawed, and
    // a return to "ai" counts only after that, so a pet that has not come yet is not taken for one
    // that is done.
    const auto watch = [&] {
        for (const Ref<NNPetAI>& pet : pets) {
            if (pet->ActionName() == "zl_papingmu") pawedAt.try_emplace(pet->PetKey(), pet->GetNode().Position());
            if (pawedAt.contains(pet->PetKey()) && pet->StateName() == "ai") backToItself.insert(pet->PetKey());
        }
        return backToItself.size() == pets.size();
    };
    ASSERT_TRUE(driver.WaitUntil(watch, 20));
    const Vec3 centre = ctrl->GetSceenCenterPos();
    for (const Ref<NNPetAI>& pet : pets) {
        // The slot is worked out for three pets in the room, from the index each pet holds.
        const Vec3 slot = ctrl->GetScreenPos(3, pet->petsModIdx(), centre);
        EXPECT_LT(Distance(pawedAt[pet->PetKey()], slot), 25) << pet->PetKey();
    }
    // Once a pet has chosen for itself again, a new call must bring it back.
    ctrl->AllPetGotoScreen(false);
    EXPECT_EQ(pets[1]->BehaviorName(), "goto_screen");
}

TEST_F(ControllerTest, OnlyTheDogsThatAnswerAWhistleCountAsCalledAndEachOnce) {
    const std::vector<Ref<NNPetAI>> pets = {Bound(Me, 1, {-200, 0, -200}), Bound(Me, 2, {200, 0, -220})};
    int called = 0;
    // Counts the answers announced on the controller. The first call brings both dogs without an
    // announcement, while the whistle must give one for each dog.
    Facts::Hear<DogCalled>(*ctrl, [&](const DogCalled&) { ++called; });
    ctrl->AllPetGotoScreen(false);
    ASSERT_TRUE(driver.WaitUntil([&] { return pets[0]->StateName() == "ai" && pets[1]->StateName() == "ai"; }, 20));
    EXPECT_EQ(called, 0) << "a room that opens brings them, but nobody called";
    ctrl->Whistle();
    ASSERT_TRUE(driver.WaitUntil([&] { return called >= 2; }, 20));
    // Long enough for the dogs to come to the screen of their own accord, which must not raise the
    // count.
    driver.Wait(30);
    EXPECT_EQ(called, 2) << "a visit that a dog chose afterwards is no answer";
}

TEST_F(ControllerTest, TheFirstEntryGuideKeepsThePetsWhereTheyAreUnlessTheCallIsNotTheFirst) {
    // Switches the guide back on, which the fixture had turned off. Two calls with true show that
    // the first does not use up the hold, and the call with false gets through.
    TaskMgr::i().taskRecord.skipGuide = 0;
    const Ref<NNPetAI> pet = Bound(Me, 1, {-200, 0, -200});
    ctrl->AllPetGotoScreen(true);
    ctrl->AllPetGotoScreen(true);
    EXPECT_NE(pet->BehaviorName(), "goto_screen");
    ctrl->AllPetGotoScreen(false);
    EXPECT_EQ(pet->BehaviorName(), "goto_screen");
}

}  // namespace
}  // namespace tamsel

namespace tamsel {
namespace {

/// A record of mine, as the server sends it, on a floor of the house.
Ptr<PetData> MyRecord(int petId, int store) {
    const auto data = New<PetData>();
    // Owner and pet id make the key, so MyRecord(1, ...) appears as "5_1".
    data->SetUserId(std::to_string(Me));
    data->m_nPetId = petId;
    data->SetLevel(1);
    data->SetPetType(1);
    data->FillCareValues();
    data->FbxScale = 1;
    data->store = store;
    return data;
}

TEST_F(ControllerTest, EachFloorShowsItsOwnPetsAndTheYardShowsBoth) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    me->userId = Me;
    // The house being visited has to be my own for my pets to be generated there.
    UserMgr::i().SetCurVisitUserId(Me);
    me->AddPetData(MyRecord(1, PetConst::STORE_FLOOR_1));
    me->AddPetData(MyRecord(2, PetConst::STORE_FLOOR_2));
    // The controller starts on the first floor here, so pet 2 stays away, and the one pet shown is
    // also selected.
    ctrl->GenPetAtMySittingRoom(me);
    EXPECT_EQ(ctrl->mMyPetList(), PetAICtrl::Keys{"5_1"});
    EXPECT_EQ(ctrl->CurrPetAI(), ctrl->GetBind("5_1"));

    // The location changes before InitAtYard, which then adds the pet from the second floor.
    GlobalParameters::SetCurLocation(Location::Yard);
    ctrl->InitAtYard();
    EXPECT_EQ(ctrl->mMyPetList(), (PetAICtrl::Keys{"5_1", "5_2"}));
}

TEST_F(ControllerTest, WatchersOfABathSitInARowThatSkipsTheBathedPetsPlace) {
    const std::vector<Ref<NNPetAI>> pets = {Bound(Me, 1, {-100, 0, 0}), Bound(Me, 2, {0, 0, 0}),
                                            Bound(Me, 3, {100, 0, 0}), Bound(Me, 4, {200, 0, 0})};
    // The pet to be bathed must be known before the mode starts, since the others are placed
    // around it.
    ctrl->CurBathPet = pets[1];
    ctrl->EnterBathMode();
    const Vec3 bath = pets[1]->GetNode().Position();
    // Places run in steps of 20 from -30. Pet 1 is in the bath, so its place at -50 stays empty,
    // and its 0 here is not read.
    const float offsets[] = {-30, 0, -70, -90};
    for (int k : {0, 2, 3}) {
        EXPECT_FLOAT_EQ(pets[k]->GetNode().Position().x - bath.x, offsets[k]) << k;
        EXPECT_FLOAT_EQ(pets[k]->GetNode().Position().z - bath.z, -80) << k;
        EXPECT_EQ(pets[k]->BehaviorName(), "view_bath") << k;
    }
    EXPECT_EQ(pets[1]->mCurAIKey(), "bath");
    EXPECT_FALSE(pets[1]->DoRandomBehav());

    // Entering twice needs just one exit, so the mode is a flag and not a count.
    ctrl->EnterBathMode();
    ctrl->ExitBathMode();
    EXPECT_FALSE(ctrl->mIsInBath);
    EXPECT_EQ(pets[1]->mCurAIKey(), "room");
}

TEST_F(ControllerTest, AGarmentMakesTheDressedPetReactOnlyInDressMode) {
    const Ref<NNPetAI> pet = Bound(Me, 1);
    ctrl->SetCurrPetAI(pet);
    driver.Wait(1);
    // Outside dress mode a garment must cause no reaction.
    ctrl->TriggerPetDress(ClothSubs::Necklace, true);
    EXPECT_NE(pet->ActionName(), "zl_diantou");

    ctrl->EnterDressMode();
    EXPECT_TRUE(Modes::In(Mode::Dressing));
    EXPECT_EQ(pet->mCurAIKey(), "dress");
    // Putting a necklace on and taking it off give the same action. The wait lets the first
    // reaction end before the second is asked for.
    for (const bool isWearing : {true, false}) {
        ctrl->TriggerPetDress(ClothSubs::Necklace, isWearing);
        EXPECT_EQ(pet->ActionName(), "zl_diantou");
        driver.Wait(2);
    }
    ctrl->TriggerPetDress(ClothSubs::Decoration, false);
    EXPECT_EQ(pet->ActionName(), "zl_paokeng");
    ctrl->ExitDressMode();
    EXPECT_FALSE(Modes::In(Mode::Dressing));
    EXPECT_EQ(pet->mCurAIKey(), "room");
}

TEST_F(ControllerTest, OnlyTheMenusCommandsAndKnownPotsAreTakenFromAPeer) {
    for (const std::string_view command : {"cmd_ia_hello", "cmd_ia_cow", "cmd_ia_take_food", "cmd_ia_xxoo"})
        EXPECT_TRUE(PetAICtrl::IsInterCommand(command)) << command;
    EXPECT_FALSE(PetAICtrl::IsInterCommand("cmd_ia_fly"));
    EXPECT_FALSE(PetAICtrl::IsInterCommand(""));

    const Ref<NNPetAI> mine = Bound(Me, 1), theirs = Bound(15, 3);
    const std::string before = mine->BehaviorName();
    // "ia_hug" is not on the menu, so the request must leave both the behaviour and the partner as
    // they were.
    ctrl->StartInterAction(mine, theirs, "ia_hug", {}, {});
    EXPECT_EQ(mine->BehaviorName(), before);
    EXPECT_FALSE(mine->interNNAIOther);

    // Three ways to be refused: a water bowl's id for a food command, text that is no item id, and
    // a food bowl's id for a command that takes no pot.
    EXPECT_FALSE(PetAICtrl::PeerPot("cmd_ia_take_food", "20200101"));
    EXPECT_FALSE(PetAICtrl::PeerPot("cmd_ia_take_water", "../../x"));
    EXPECT_FALSE(PetAICtrl::PeerPot("cmd_ia_hello", "20100101"));
}

}  // namespace
}  // namespace tamsel

namespace tamsel {
namespace {

TEST_F(ControllerTest, InTrainingThePetsLineUpAndNoCallMovesThem) {
    const Ref<NNPetAI> first = Bound(Me, 1, {-200, 0, -200}), second = Bound(Me, 2, {200, 0, -200});
    ctrl->SetCurrPetAI(second);
    ctrl->EnterTrainMode();
    EXPECT_EQ(ctrl->mCurrAIKey(), "training");
    EXPECT_EQ(first->mCurAIKey(), "training");
    const Vec3 centre = ctrl->GetSceenCenterPos();
    // The pet that is not trained lines up around a point moved by (60, 0, -160) from the centre,
    // while the selected one stands 30 in front of the centre.
    EXPECT_EQ(first->GetNode().Position(), ctrl->GetScreenPos(2, 0, centre + Vec3(60, 0, -160)));
    EXPECT_EQ(second->GetNode().Position(), centre - Vec3(0, 0, 30));
    // A call has no effect during training, but leaving the mode sends the pet to the screen by
    // itself.
    ctrl->AllPetGotoScreen(false);
    EXPECT_NE(first->BehaviorName(), "goto_screen");

    ctrl->ExitTrainMode();
    EXPECT_FALSE(Modes::In(Mode::Training));
    EXPECT_EQ(ctrl->mCurrAIKey(), "room");
    EXPECT_EQ(first->mCurAIKey(), "room");
    EXPECT_EQ(first->BehaviorName(), "goto_screen");
}

TEST_F(ControllerTest, OnATwiceLargerWindowTheTraineeStandsHalfAsFarBeforeTheView) {
    const Ref<NNPetAI> pet = Bound(Me, 1, {-200, 0, -200});
    ctrl->SetCurrPetAI(pet);
    // At twice the design size the distance of 30 shrinks to 15. The size is shared by the whole
    // program, so it is put back as soon as the pet has been placed.
    Screen::SetSize(2 * Screen::DesignWidth, 2 * Screen::DesignHeight);
    ctrl->EnterTrainMode();
    Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight);
    EXPECT_EQ(pet->GetNode().Position(), ctrl->GetSceenCenterPos() - Vec3(0, 0, 15));
    ctrl->ExitTrainMode();
}

TEST_F(ControllerTest, TwoPetsMeetBeforeTheViewAndBothGetTheScenesAIBack) {
    const Ref<NNPetAI> mine = Bound(Me, 1, {-200, 0, -200}), theirs = Bound(15, 3, {200, 0, -200});
    ctrl->EnterInterMode(mine, theirs, true);
    EXPECT_TRUE(Modes::In(Mode::Interacting));
    for (const Ref<NNPetAI>& pet : {mine, theirs}) {
        EXPECT_EQ(pet->mCurAIKey(), "special");
        EXPECT_EQ(pet->BehaviorName(), "ia_start");
    }
    // Each meeting needs its partner in the command, and a call to the screen must not pull the
    // pets out of it.
    EXPECT_EQ(NAICmdMgr::i().GetAICmd(mine, "ia_start").tarPet, theirs);
    ctrl->AllPetGotoScreen(false);
    EXPECT_EQ(mine->BehaviorName(), "ia_start");

    ctrl->ExitInterMode(mine, theirs);
    EXPECT_FALSE(Modes::In(Mode::Interacting));
    // The other user's pet has to get the room's AI back as well as mine.
    for (const Ref<NNPetAI>& pet : {mine, theirs}) {
        EXPECT_EQ(pet->mCurAIKey(), "room");
        EXPECT_EQ(pet->StateName(), "ai");
    }
}

}  // namespace
}  // namespace tamsel

namespace tamsel {
namespace {

TEST_F(ControllerTest, ASleepingPetGetsUpInsteadOfComingAndOneOnItsWayIsNotRestarted) {
    const Ref<NNPetAI> sleeper = Bound(Me, 1, {-200, 0, -200}), runner = Bound(Me, 2, {200, 0, -200});
    NAIUtils::SetState(sleeper, "stand", "sleep");
    // Starts the second pet as slot 1 of 2 before the general call, so that it is already running
    // when the call comes.
    ctrl->GoToScreen(runner, 2, 1, ctrl->GetSceenCenterPos(), false);
    driver.Wait(0.5);
    const Ptr<NPetAIParam> coming = runner->curPetAIParam();
    ctrl->AllPetGotoScreen(false);
    EXPECT_EQ(sleeper->BehaviorName(), "off_furn");
    // The same parameter object after the call shows that the run went on and was not begun anew.
    // The sleeper gets up with off_furn first.
    EXPECT_EQ(runner->curPetAIParam(), coming);
}

}  // namespace
}  // namespace tamsel
