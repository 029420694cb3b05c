// The one pet controller of a scene: every pet model of the scene is bound to it under its pet key, and the rest of
// the game reaches a pet's behaviour through it. It also knows the selection, the scene's location AI, where pets are
// spawned, and what all pets do together when a mode begins or ends.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Delegates.h"
#include "engine/scene/Node.h"
#include "game/Modes.h"
#include "petai/Petai.h"
#include "petai/play/NAIParams.h"
#include "petai/scene/BaseAI.h"
#include "petai/scene/PetStage.h"
#include "world/Location.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace tamsel {

class BagItem;
class NNPetAI;
class PetData;
class StdItem;
class UserData;

class PetAICtrl final : public Component {
public:
    using Keys = std::vector<std::string>;

    /// The controller of the running scene; null in a scene without pets.
    static Ref<PetAICtrl> i() { return instance; }

    // The place (PetStage.h)

    /// What the place that the pets stand in answers: its stage, or a bare one while there is none.
    static const PetStage& Stage();
    /// A place's stage takes over as the place opens, and gives way as it closes unless another has taken over.
    void Stand(Ref<PlaceStage> stage);
    void Leave(const PlaceStage& stage);

    // The key table (PetAICtrl.cpp). Empty keys and missing pets are ignored.

    void Bind(const std::string& key, Ref<Node> model);
    void Bind(const std::string& key, Ref<NNPetAI> pet);
    void ReleaseBind(const std::string& key);
    bool HasBind(std::string_view key) const;
    /// Null when the key is not bound or its model is gone.
    Ref<NNPetAI> GetBind(std::string_view key) const;
    Ref<NNPetAI> GetPetAI(std::string_view key) const { return GetBind(key); }
    static void AddToList(const std::string& key, Keys& list);
    /// The user-id part of the key is mine.
    static bool IsMyPet(std::string_view key);

    const Keys& mPetList() const { return petList; }
    const Keys& mMyPetList() const { return myPetList; }
    const Keys& mOtherPetList() const { return otherPetList; }
    /// Mine for my own user id, else everybody else's.
    const Keys& PetListInCurScene(std::string_view userId) const;
    void ResetPetIdx();
    Ref<NNPetAI> defaultPetAI() const;
    /// The single pet of the animation test scene.
    Ref<NNPetAI> DftPetAI() const { return GetBind(_dftPet1); }
    /// The key that a scene with a single dog binds it by.
    static constexpr std::string_view DftPetKey() { return _dftPet1; }

    void DelPet(const std::string& key);
    void DestroyAllMyPets();
    void ClearAllBind();
    /// Destroys every model under the controller and forgets every key; the selection stays.
    void DestoryAll();
    void GC();

    // The selection

    Ref<NNPetAI> CurrPetAI() const { return _currPetAI; }
    /// A pet without a record changes nothing; mine becomes MyPetAI, anybody else's OtherPetAI.
    void SetCurrPetAI(Ref<NNPetAI> pet);
    Ref<NNPetAI> MyPetAI() const { return _myPetAI; }
    void SetMyPetAI(Ref<NNPetAI> pet);
    Ref<NNPetAI> OtherPetAI() const { return _otherPetAI; }
    /// Opens the interaction panel for my pet and this one.
    void SetOtherPetAI(Ref<NNPetAI> pet);
    /// The pet in dress mode, else the current pet, else the default one.
    Ref<NNPetAI> DressPet() const;
    void SetDressPet(Ref<NNPetAI> pet) { _dressPet = pet; }
    /// The current pet, else the default one.
    Ref<NNPetAI> TrainPetAI();
    /// The current pet's record, if it is mine.
    Ptr<PetData> GetCurrMySelPetData() const;

    Ptr<PetData> myLastSelPetData;  ///< outlives the rebuilding of a room, so that the same pet is selected again

    // The location AI

    /// Pets already in the scene keep their AI; those made or reset afterwards get this one.
    void InitAI(AILocation loc, bool bDestroy);
    void SetAI(std::string_view aiKey);
    AILocation mCurrAILoc() const { return currAILoc; }
    BaseAI* mCurrAI() const { return currAI; }
    const std::string& mCurrAIKey() const { return currAIKey; }

    /// The walkable point nearest to a point; on the upper floor, of the upper floor.
    static Vec3 GetNodePos(Vec3 point);
    void SetValidRect(int xmin, int xmax, int zmin, int zmax);
    /// The parent of the items that features put into the scene.
    static Ref<Node> ItemTier();
    /// The parent of the pet models that the controller makes.
    Ref<Node> mTfThis() const { return &GetNode(); }

    // Spawning by location (PetAICtrlSpawn.cpp)

    static constexpr int X_MIN_SITTING = -330, X_MAX_SITTING = 510, Z_MIN_SITTING = -280, Z_MAX_SITTING = 10;
    static constexpr int X_MIN_BED = -826, X_MAX_BED = -286, X_MIN_BATH = 600, X_MAX_BATH = 920;
    static constexpr int X_MIN_YARD = -810, X_MAX_YARD = 800, Z_MIN_YARD = -2200, Z_MAX_YARD = -950;

    void InitAtSittingRoom();
    void InitAtBedroom();
    void InitAtBathroom();
    void InitAtYard();
    void InitAtTestAnim();

    /// All my visible pets that live on this floor, then the selection, and then they come to the view.
    void GenPetAtMySittingRoom(const Ptr<UserData>& me);
    /// One pet of mine, if it lives on this floor.
    void GenPetAtMySittingRoom(const Ptr<PetData>& pet);
    void GenPetAtSittingRoom(const Ptr<PetData>& pet);
    /// The visited player's pets, and those of mine that came along.
    void GenPetAtOtherSittingRoom(const Ptr<UserData>& me, const Ptr<UserData>& visited);
    void GenPetYard(const Ptr<UserData>& user);
    /// Made, given the scene's AI and bound, but not placed.
    Ref<NNPetAI> GenPet(const Ptr<PetData>& pet);
    /// Made, given the scene's AI and bound: at `pos` in the world, else at `local` under `parent`, else at random.
    Ref<Node> GeneratePetAt(const Ptr<PetData>& pet, Ref<Node> parent, Vec3 pos, std::optional<Vec3> local);
    /// A messenger: dressed, but with no AI and no key.
    Ref<Node> GenerateGiftPet(const Ptr<PetData>& pet, Ref<Node> parent, Vec3 pos);

    void EnterMySittingRoomAI();
    void EnterOtherSittingRoomAI();

    Vec3 GetRandomPos() const;
    /// Where a pet that has just been made is put.
    Vec3 GetRandomPosInCameraView(bool isMy) const;
    /// A place to walk to, near what the player sees.
    Vec3 GetRandomPosAroundCameraView(Ref<NNPetAI> pet, bool isMy) const;

    // Modes and feeding (PetAICtrlModes.cpp)

    Ref<NNPetAI> CurBathPet;  ///< set by the bath window
    bool mIsInBath = false;
    static inline const Vec3 mBathRot0{0, 0, 0}, mBathRot1{0, -45, 0};
    /// Only its height and z are used.
    static Vec3 mBathPos1();

    void EnterBathMode();
    void ExitBathMode();
    /// The pet after `current` among `keys`, or the first one after the last or when `current` is not among them;
    /// none when there are no keys or that pet is not bound.
    Ref<NNPetAI> NextInList(const Keys& keys, std::string_view current) const;
    /// In the bath or the dressing room, `next` takes the place of `former` in the middle, turned as the pet there is,
    /// with the mode's AI; `former` goes where `next` stood, turned as it was, and watches it as the other pets do.
    static void SwapIntoMiddle(NNPetAI& former, NNPetAI& next, std::string_view aiKey);
    void EnterDressMode();
    void ExitDressMode();
    /// Brings the camera close, until the dressed pet stands whole and large beside the bag.
    void FrameDressPet(Node& model);
    /// A garment of that sub-type was put on or taken off: the dress pet reacts.
    void TriggerPetDress(int sub, bool isWearing);
    void EnterTrainMode();
    void ExitTrainMode();
    void StartTrainAction(std::string_view behavior);
    void EndTrainAction(NAICallbackDelegateParam& param);
    void EndBark(NAICallbackDelegateParam& param);

    void StartEat(BowlRef pot);
    void StartDrink(BowlRef pot);
    static void EndEatOrDrink(Ref<NNPetAI> pet);
    void EndAllEatOrDrink();
    void AllPetEndState();
    void FollowItem(Ref<PetItem> item);
    void EndFollowItem(Ref<PetItem> item);
    void ALLJumpOff();
    void AllPetGoToDoor();

    // Coming to the view (PetAICtrlScreen.cpp)

    static constexpr int ScreenSlots = 62;
    static const std::array<int, ScreenSlots> screenPosXArr, screenPosZArr;

    /// The ground point at the centre of the view, not snapped.
    Vec3 GetSceenCenterPos() const;
    /// The centre plus the slot's offset, snapped; past the last slot, the centre.
    Vec3 GetScreenPos(int total, int index, Vec3 centre) const;
    static Vec3 GetScenePos(Vec3 pos);
    /// Nothing in training or interaction mode. With `bFirst` they paw at the screen on arrival.
    void AllPetGotoScreen(bool bFirst);
    /// The player's whistle: every pet comes as to `AllPetGotoScreen(false)`, and each one that arrives answered it.
    void Whistle();
    void GoToScreen(Ref<NNPetAI> pet, int total, int index, Vec3 centre, bool bFirst);
    void GoToScreenSome(Ref<NNPetAI> pet, bool isPapingmu);
    static void StopCurAction(Ref<NNPetAI> pet) { EndEatOrDrink(pet); }
    /// A pet of that height on four legs sets off for its slot, or a messenger (slot `ScreenSlots`) for the middle of
    /// the view: until it is left to itself again, or is gone, the view shows it whole there on its hind legs.
    void Called(Ref<NNPetAI> pet, float tall, int total, int slot);
    /// The dog that has left the camera's view on one side: the selected dog when it went that way, else the nearest of
    /// the player's own that did. Null when none did.
    Ref<NNPetAI> PetOutOfView(const Camera& camera, bool toTheLeft) const;

    // Two pets together (PetAICtrlInter.cpp)

    void EnterInterMode(Ref<NNPetAI> my, Ref<NNPetAI> other, bool IsInit);
    void ExitInterMode(Ref<NNPetAI> my, Ref<NNPetAI> other);
    void StartInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other, std::string_view command, NAICallbackDelegate callback,
                          std::any param);
    /// Whether it may begin; a pot that it needs must be in my bag, and is handed out.
    bool CanInter(Ref<NNPetAI> my, Ref<NNPetAI> other, std::string_view command, Ptr<BagItem>& item);
    bool PreStartInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other, std::string_view command, const Ptr<BagItem>& item,
                             NAICallbackDelegate callback, std::any param);
    /// The pot of a food or water interaction exists: my pet carries it to the other.
    void CreateItemCallback(Ref<Node> itemNode, Ptr<BagItem> item, Ref<NNPetAI> my, Ref<NNPetAI> other);
    /// One of the menu's interaction commands.
    static bool IsInterCommand(std::string_view command);
    /// The prototype of the pot that a peer's food or water interaction names; none unless it is such a pot.
    static Ptr<StdItem> PeerPot(std::string_view command, const std::string& itemId);
    void StartBaiNianInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other);
    void GoToAndDoSomething(Ref<NNPetAI> my, Ref<NNPetAI> other, VoidVoidDelegate callback);

private:
    void BeginInteraction();
    static constexpr std::string_view _dftPet1 = "1_1";

    void Awake() override;
    void OnDestroy() override;

    /// The steps that every spawner shares: made under `parent`, the next index, the scene's AI, bound.
    Ref<NNPetAI> MakePet(const Ptr<PetData>& pet, Ref<Node> parent);
    bool LivesHere(const PetData& pet) const;
    Routine WaitFormScreen();
    /// A pet that stands called before the view, where it was sent.
    struct CalledPet {
        Ref<NNPetAI> pet;
        float tall = 0;
        int total = 0, slot = 0;
    };
    /// Has the view show the pets that stand called, as long as any do.
    Routine KeepCalledInView();
    void ShowCalled() const;
    /// A walkable point of `draw`, drawn again until it lies in the current room.
    Vec3 DrawInRoom(const std::function<Vec3()>& draw) const;
    void SetShadow(Ref<NNPetAI> pet, const Ptr<Texture>& texture) const;
    /// The other pets sit and watch the one in the middle.
    void LineUpWatchers(Ref<NNPetAI> centre, float xOffset);
    /// Who goes to a pot that was put down.
    Ref<NNPetAI> FirstHungry() const;
    /// Who follows a dragged item; none outside the living rooms and the bedroom.
    Ref<NNPetAI> FirstNotFeeding() const;

    static inline Ref<PetAICtrl> instance;

    Ref<PlaceStage> stage;
    bool whistling = false;  ///< while the pets that a whistle calls are sent
    std::vector<CalledPet> called;

    Ptr<Texture> texShadowNormal, texShadowChooseB, texShadowChooseG;
    AILocation currAILoc = AILocation::None;
    BaseAI* currAI = nullptr;  ///< AIFactory keeps it for the run
    std::string currAIKey;
    std::map<std::string, Ref<NNPetAI>, std::less<>> mPetDict;
    Keys petList, myPetList, otherPetList;
    Ref<NNPetAI> _dressPet, _currPetAI, _myPetAI, _otherPetAI, _trainPetAI;
    std::optional<Vec3> dressCameraHome;  ///< where the camera stood before it came close to the dressed pet
    /// The modes the controller enters and leaves; dropped with the scene's controller, they end with it.
    ModeHold training, dressing, interacting, actingTogether;
    int _xmin = X_MIN_SITTING, _xmax = X_MAX_SITTING, _zmin = Z_MIN_SITTING, _zmax = Z_MAX_SITTING;
};

}  // namespace tamsel
