// The mind of one pet: what it is playing, what it chooses by itself, how it moves, and how it answers care.
// NNPetAI.cpp has its life and its tick; the other topics are in the files that the headings below name. With it
// come the ways to ask a pet to do something (NAIUtils, NAICmdMgr) and the points of its model (PetModelCtrl).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Delegates.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/Petai.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/play/NAIParams.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace tamsel {

class BagItem;
class BaseAI;
class CursorHit;
class PetAIPath;
class PetData;
class PetBody;
enum class RandomAIBehavType;

enum class PetMoveType { None, Walk, SadWalk, Run, BackOff, Jog, Bite };

class NNPetAI final : public Component {
public:
    NNPetAI();
    ~NNPetAI() override;

    // Who it is

    /// Null for a model that is only on show.
    Ptr<PetData> mPetData() const;
    /// The model's name, as it was when first asked for.
    const std::string& PetKey() const;
    int petType() const;
    void SetPetType(int type) { _petType = type; }
    /// Its place among the visible pets, and among those of the scene.
    int idx() const { return _idx; }
    void SetIdx(int value);
    int petsModIdx() const;

    /// Shows above a pet, for some seconds, that it is sick.
    static inline Hook<void(NNPetAI& pet, float seconds)> ShowSick;

    static inline int allPetsId = 0;
    bool mIsMyPet = false;
    bool GiftDog = false;  ///< a messenger, or a pet on show as a gift: it does nothing of its own accord

    // Its body

    Ref<Animation> GetAnimation() const { return animation; }
    Ref<AudioSource> GetAudio() const;
    Ref<Node> tfTakeParent() const;
    /// The length of a clip in seconds; 0 if the model lacks it.
    float GetAnimTime(std::string_view anim) const;

    Ref<PetBody> basePetScript;
    Ref<PetModelCtrl> petModeCtrl;
    Ref<PetAIPath> m_petAIPath;
    Ref<CursorHit> mCursorHit;

    /// What is added here is destroyed with the pet.
    void AddFollowItem(Ref<Node> obj);
    void RemoveFollowItem(Ref<Node> obj);
    Ref<Node> GetFollowItem(std::string_view name) const;

    void AddColliderCube(Ref<Node> obj);
    void HideAllColliderCube();
    void ActiveAllColliderCube();

    // What it is playing. Before it has been given an AI the names are empty.

    const Ptr<NPetAIParam>& curPetAIParam() const { return _curPetAIParam; }
    /// Keeps the former record as prePetAIParam.
    void SetCurPetAIParam(Ptr<NPetAIParam> record);
    /// A new record that stands where the current one does.
    Ptr<NPetAIParam> GenNPetAIParam() const;

    /// The scene's, while it has none of its own.
    std::string mCurAIKey() const;
    const std::string& StateName() const { return RowName(_curPetAIParam->curPlayState); }
    const std::string& BehaviorName() const { return RowName(_curPetAIParam->curPlayBehavior); }
    const std::string& ActionName() const { return RowName(_curPetAIParam->curPlayAction); }
    const std::string& AnimName() const { return RowName(_curPetAIParam->curPlayAnim); }
    NEActionType ActionType() const;
    bool isTouch() const;
    bool isLingqi() const;
    bool isDoingInter() const;

    /// Without `startDftBehavior` it goes on with what it is playing.
    void SetAI(std::string_view aiKey, bool startDftBehavior);
    void ChangeAI(std::string_view aiKey) { SetAI(aiKey, false); }
    /// Starts the scene's AI afresh.
    void ResetAI();
    void SetCurAI(BaseAI* baseAI) { mCurAI = baseAI; }
    /// These two play nothing. SetState changes to the AI's default state.
    void ChangeState(std::string_view state);
    void SetState();

    Ptr<NPetAIParam> prePetAIParam;
    BaseAI* mCurAI = nullptr;  ///< AIFactory keeps it for the whole run
    NAIAgenda agenda;
    std::string showAnimName;  ///< the clip that was started last

    // Choosing by itself (NNPetAIChoice.cpp)

    /// Asked at the end of every animation. True only if it has changed its pose before the screen.
    bool DoRandomBehav();
    /// Renews the face of its mood and perhaps howls, at most every three minutes.
    void CheckState();
    void ResetChkStateTime() { preChkStateTime = LongAgo; }
    bool isPlayHumerAction() const { return _isPlayHumerAction; }
    void SetPlayHumerAction(bool on);

    bool DoRandMove();
    bool DoRand();
    bool DoLoop();
    bool DoJump();
    bool DoIA_pet2human();

    double freshAITime = 0;  ///< real time of its last choice, or of the player's last touch
    bool mIsPlayInPark = false, mIsInYouYou = false;
    Ref<Component> parkFacilityController;

    // Playing with things and with other pets (scene/NNPetAIPlay.cpp)

    bool DoIA_pet2object();
    bool DoIA_pet2StaticObject();
    bool DoIA_pet2pet();
    bool RandIAAction();

    bool isFollowed = false;

    // Moving (NNPetAIMove.cpp)

    /// Puts the marker on the walkable point nearest to a place, or to the point `fDistance` short of it.
    void SetTarget(Vec3 targetV);
    void SetTarget(Ref<Node> targetT);
    void SetTarget(Ref<Node> currT, Vec3 pos, float fDistance);
    void SetTarget(Ref<Node> currT, Ref<Node> targetT, float fDistance);
    void GenTargetTf();
    void ClearMoveTargetTf();

    bool isMoving() const { return _isMoving; }
    /// Goes to the marker; None picks a gait. Without a call-back the behaviour's next action follows on arrival.
    void DoMove(PetMoveType type, VoidVoidDelegate callback = {});
    void DoMove(Ref<Node> target, PetMoveType type, VoidVoidDelegate callback = {});
    static PetMoveType GetRandMoveType();
    /// Drops the move and its call-back, and enters the state with its first behaviour.
    void ForceStop(std::string_view state);
    /// Gives up following another pet, as when its owner sends it elsewhere; nothing is played.
    void StopFollowing();
    /// Aims `fDistance` short of a target again every second while it moves, and plays `behavior` if one is given.
    void ResetTarget(Ref<Node> target, float fDistance, std::string_view behavior = {});

    /// Circles a node, until the time is up or another behaviour starts; only the former calls back.
    void RotateAroundTarget(Ref<Node> tf, VoidVoidDelegate callback = {});
    void RotateAroundTarget(Ref<Node> tf, float radius, float time, VoidVoidDelegate callback = {});
    /// Turns to a heading within half a second, the short way round. 0 faces the player.
    void TurnTo(float yaw);

    /// Comes to the player. With `bFirst` it is sure to paw at the screen.
    void GotoScreen();
    void GotoScreen(Vec3 pos, bool bFirst);
    /// It has reached its stand for an interaction: it turns to those angles and waits.
    void CallOnStopAtIA(std::optional<Vec3> angles);

    Ref<Node> mMoveTargetTf;
    bool isCalling = false;  ///< it is on its way to the screen

    // Care and play (NNPetAICare.cpp)

    void StartEat(BowlRef pot);
    void DoEat(Ref<Node> pot);
    void EndEat();
    /// The `Just` forms leave the behaviour as it is.
    void JustEndEat();
    void StartDrink(BowlRef pot);
    void DoDrink(Ref<Node> pot);
    void EndDrink();
    void JustEndDrink();

    void StartTouch();
    void EndTouch();
    /// Being lifted.
    void StartLinqi();
    void EndLinqi();
    /// Standing on its hind legs.
    void StartRenli();
    void EndRenli();
    void DoSelectedAction();

    void StartPlayInYard(Ref<PetFurniture> src);
    void StopPlayInYard();

    /// One step of an interaction has ended: the pair returns to its stands, and `callBack` is called, once.
    void CallBackInter();
    /// Only the second half of that: hands the pending call-back on, once, and forgets it on both pets.
    void DeliverInterCallBack();
    void DestroyImmediateFoodOrWater();

    BowlRef foodPot, waterPot;
    bool mIsPlayInYard = false;
    Ref<PetFurniture> tarPaint;
    Ref<NNPetAI> interNNAIMy, interNNAIOther;
    NAICallbackDelegate callBack;
    std::any param;

    // Faces and wings (NNPetAIFace.cpp)

    /// Shows an overlay on its layer, or clears that layer. A sick pet shows "f_sick" whatever is asked.
    void ChangeFace(std::string_view face, bool flag = true);
    /// Only if it is the one that its layer shows.
    void RemoveFace(std::string_view face);

    std::string lastFaceAnim;  ///< the face of its mood, if any

private:
    friend class NAICmdMgr;

    static constexpr float F_INTER = 0.2f;
    static constexpr double LongAgo = -999;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DoAI();
    void FaceCameraWhileSitting();
    void UpdateSleepMark();
    void Tick();
    bool LookAtCamera();
    void KeepMoveInStep();
    bool HasRunOut();
    bool IsSick() const;
    int EmotionStage() const;

    // NNPetAIPlay.cpp
    void ApproachAndAct(Vec3 pos, float distance, std::string_view action);
    void IAwithDoor(Vec3 pos);
    void IAwithWindow(Vec3 pos);
    void IAwithBathTub(const Ptr<BagItem>& item);
    void IAwithBed(const Ptr<BagItem>& item);
    void IAwithFurn(const Ptr<BagItem>& item);
    /// Whether the piece was free, and is now this pet's.
    bool Claim(Node& piece);
    void IAwithPot(Ref<PetItem> pot);
    void CarryAway(const BowlRef& pot);
    void EndTake();
    void IAwithToy(Ref<PetItem> toy);
    bool RandLt2PetsInRoom();
    bool RandParentalAction();
    bool RandFollowPartner();
    static void Wander(Ref<NNPetAI> pet);
    /// `bark` or sniff when it is over; `takeOver` puts the follower in the player's hands meanwhile.
    static bool Follow(Ref<NNPetAI> follower, Ref<NNPetAI> leader, bool bark, bool takeOver);
    void FollowEnd(std::string_view action);

    bool SwapScreenPose();
    bool MayChoose() const;
    void ShowSickness();
    void ChooseBehavior();
    void RealRandomBehav(RandomAIBehavType type);
    bool CanRand() const;
    bool CanJump() const;
    bool CanMove() const;
    bool Can_pet2pet() const;
    bool Can_pet2human() const;
    bool Can_pet2object() const;
    bool Can_pet2StaticObject() const;
    Routine WaitAndDoRandomBehav(float fDelay, std::string aiKey);

    void StartPath(Ref<Node> target, float speed, VoidVoidDelegate callback);
    void CallOnStop(const VoidVoidDelegate& callback);
    Routine WaitResetTarget(Ref<Node> target, float fDistance, std::string behavior);
    Routine StartRotate(Vec3 center, float angle, float radius, float time, VoidVoidDelegate callback);
    static Vec3 ScreenCenter();
    bool IsBeingGroomed() const;
    void ReachScreen(bool bFirst);
    void PapingmuEnd();

    void InitFaceLayer();
    void SetAnimLayer(const NAIActionProp& actionProp);
    void ShowOnLayer(AnimLayer layer, const std::string& clip);
    void PlayFly();

    Ref<Animation> animation;
    Ptr<NPetAIParam> _curPetAIParam = New<NPetAIParam>();
    std::map<std::string, std::unique_ptr<NAICmdBase>, std::less<>> commands;
    mutable std::string petKey;
    int _idx = 0, _petType = 0;
    bool _isMoving = false, _isPlayHumerAction = false;

    std::map<AnimLayer, std::string> nowFace;  ///< the clip that each layer shows
    std::string backFlyAnim;
    Ref<Node> tfZZZ;
    std::vector<Ref<Node>> objFollowList, colliderCubeList;
    RoutineHandle reaiming, orbit;

    double fTagTime = 0, prePlaySound = 0, lastBusyTime = 0;                    // game time
    double preChkStateTime = LongAgo, prePapingmuTime = 0, gotoScreenTime = 0;  // real time
};

namespace NNPetAIUtils {
/// For yard toys and park facilities: the pet runs there and then calls back in place of returning to its AI.
void RunToTargetPosition(Ref<NNPetAI> petAI, Vec3 tarPos, VoidVoidDelegate callBack);
}  // namespace NNPetAIUtils

}  // namespace tamsel
