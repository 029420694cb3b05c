// The travel board: a flat map of one country on which the player's dog walks the checks that a roll of one die, or
// two, gives. The scene builds the board from the tables and the journey, throws the dice, walks the dog and follows
// it with its camera; the journey model (`TravelMgr::journey`) decides where the dog goes, what each landing gives and
// how the journey ends, and the board listens to it and shows each landing (TravelEvents.cpp) and the end
// (TravelEnd.cpp).
//
// The board is the root picture, 2048 x 1536 units about the origin, standing in the scene: its decorations, the
// checks' icons, the dog and the effects are its children. Walks and pulses go by frames, 50 a second.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "travel/Travel.h"

namespace engine {
class Camera;
class Picture;
}  // namespace engine

namespace tamsel {

class BaseDto;
class NNPetAI;
class RollDiceNum;
class StdItem;
class TravelDto;
class UserData;

class TravelMapScene final : public Component {
public:
    using EventData = Ptr<TravelEventItemData>;

    static constexpr float m_fMiniDistance = 4, m_fRunSpeed = 1.5f;
    static constexpr Vec3 m_vMaxPos{10000}, m_vUpdatePos{-10000};
    static constexpr float CoinFlySeconds = 0.8f;
    /// Where the head-up display shows the coins, the bones, the bound bones and the player's experience, and the
    /// board's handbook button, in design units from the screen's centre: what flies there goes to them.
    static constexpr Vec2 PursePoint{28, 344}, BonePoint{218, 344}, BoundBonePoint{378, 344}, ExpPoint{-380, 330},
        HandBookPoint{322, -300};
    static constexpr char PetName[] = "Travel_Pet";
    static constexpr Vec3 PetScale{2.5f}, PetEuler{-15, 65, 0};
    /// Half the board's height, which the camera shows whole.
    static constexpr float HalfHeight = 384, HalfWidth = 1024;

    static Ref<TravelMapScene> i() { return instance; }

    /// A coin dropped on the board lies over it, drawn as what lies on the board; the board has no floor, so it is
    /// picked `CoinFlySeconds` later.
    static void DressCoin(Node& coin);
    /// Where a picked coin flies on the board: the purse of the head-up display. None off the board.
    static std::optional<Vec3> CoinCorner();

    void Bind(Binder& bind) override;

    /// Opens the board of the current map, or builds the one that is open again.
    static void OpenScene();
    /// Forgets the board's part of the journey and tears the board down.
    static void GC();
    /// Closes the board's windows and destroys the scene.
    void Leave();

    // Rolling and walking

    /// The go button.
    void DoRand();
    /// A walk of that many checks, back for a negative number; refused while walking or on the last check.
    void DoStepMove(int nStep);
    /// Builds the board afresh for the current map: also after a replay is paid.
    void InitScene();
    /// The opening effect, once the waiting overlay has gone.
    static void PlayStartParticleAfterWaitUI();

    // The checks' events (TravelEvents.cpp)

    /// The dog has stopped on a check: the journey takes the landing in, and the board shows what it asks first.
    void DoEvent(const EventData& data);
    /// A mark event: its row's notice, or its price to confirm.
    void CommonDoEvent(const EventData& data);
    void SendTriggerMsg(const EventData& data, bool bRepeat);
    /// Shows what a landing gave, as the journey tells it.
    void TriggerCheckEventCallBackFunc(const TravelLanding& landing);
    /// What a check gave has been shown: the journey counts it as done, and its icon goes.
    void DestroyEventObj(int checkIndex);
    static std::string GetDecreasePowerDes(int mapId);
    static std::string GetColorTtName(int color);
    static std::string GetLightColorTtName(int color);
    static std::string GetLightColorTtPath(int color);
    /// The icon of a check's event; empty where there is none.
    std::string GetEventIcon(const TravelEventItemData& event) const;
    void LoadBombRes();

    // The journey's end (TravelEnd.cpp)

    void ExitManual();
    void RePlay();
    void ConfirmEnter();

    // What the board's windows and the pick-ups read

    /// The dog walks.
    bool IsMoving() const;
    const Ref<Node>& Pet() const { return petTrans; }
    const Ptr<TravelCountryData>& Country() const { return m_data; }
    /// The check's icon, while it has one.
    Ref<Node> IconOf(int checkIndex) const;
    /// The world point under a point of the interface, in design units from the screen's centre, at the depth of
    /// `at`.
    Vec3 InterfaceToBoard(Vec2 design, Vec3 at) const;
    /// The world point under a screen point at the depth of `at`.
    Vec3 ScreenToBoard(Vec2 pixels, Vec3 at) const;
    /// The colour-light effect of a colour, or null.
    std::string ColorParticle(int color) const;

    /// The camera of the board, which the one of the dog and the dice follows.
    Ref<Camera> boardCam;
    Ref<Picture> rootTrans;
    Ref<Node> cameraTrans;
    Ref<RollDiceNum> diceComp1, diceComp2;
    /// By colour − 1.
    std::vector<std::string> templateParticles;
    std::string templateParticleStart, templateParticleEnd;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitVariable();
    void NoBoard();
    void DestroyLater(const Ref<Node>& node, float seconds);
    void CreateMyPet(UserData& user);
    void BuildDecorations();
    void BuildIcons();
    void PlacePad(const TravelSpaceData& space);
    void PlaceIcon(const TravelSpaceData& space, int listIndex);
    void Listen();
    /// Throws that many dice.
    void Throw(int dice);
    void RollNumCallBack(int face);
    Routine StartWalkSoon(int total);
    Routine SecondDie();
    void BuyPower();
    void StartWalking(bool forward);
    void DoMove();
    /// The dog stands at the end of its walk: it lands on its check.
    void StopOn(const Ptr<TravelSpaceData>& space);
    Vec3 TakeNextPos();
    Vec3 RotateAngle() const;
    void PlayStartParticle();
    void PlayEndParticle();
    Routine EndParticle();
    void PlayAnim(const char* clip, float rate);
    void CameraFollow(float dt);
    void RemoveIcon(int checkIndex);
    void LightColor(int checkIndex, int color);
    void ShowGoods(int checkIndex, int sentType, const std::string& itemId, int num);
    /// Flies the check's coin to the purse, or only tells it and settles the check.
    void ShowCoins(int checkIndex, const std::string& text, const char* iconItem, bool flies);
    void DoBombCallBack();
    void GetScoreCallBack(const TravelScore& score);
    Routine WaitForPopNotice(TravelScore score);
    static std::string Summary(const TravelScore& score);
    void ShowSummary(int reason, const std::string& text);
    void EnterByTicket();
    /// Sends the replay's entry and shows the waiting overlay while it goes.
    void Enter(int enterType);
    void RePlayCallBack(BaseDto& dto);
    static void BackToStreet();

    static inline Ref<TravelMapScene> instance;

    Ref<Node> petTrans;
    Ref<NNPetAI> m_currentPetAi;
    Ptr<TravelCountryData> m_data;
    std::map<int, Ref<Node>> m_goodsItemTtDict;
    float fWidthPos = 0;
    Vec3 vNextPosNormal{0};
    Vec3 m_vNextPos{m_vUpdatePos};
    float m_fMoveSpeed = 2.2f;
};

}  // namespace tamsel
