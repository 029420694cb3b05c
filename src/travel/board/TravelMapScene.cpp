/*
 * Runs the travel board from its building to its teardown. OpenScene changes the game state, Start
 * subscribes to the journey model and calls InitScene, which fills the root picture with dog,
 * decorations, pads and icons. DoRand asks the model for a roll. The model answers through events,
 * which throw the dice, start the walk and report the landing. Update holds walking back while
 * notices are showing, then turns pending steps into a walk and moves the dog one step per call;
 * LateUpdate pulls the camera after it. The static instance is the one link from the static entry
 * points to the open board.
 */
#include "travel/board/TravelMapScene.h"

#include <algorithm>
#include <cmath>

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/LayerDef.h"
#include "game/StateManager.h"
#include "game/tool/SceneTools.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "travel/board/RollDiceNum.h"
#include "travel/board/TravelPickups.h"
#include "travel/board/ui/TravelMainUI.h"
#include "travel/board/ui/TravelShopUI.h"
#include "travel/board/ui/TravelTakePhotoUI.h"
#include "travel/ui/TravelIntroduceUI.h"
#include "travel/ui/TravelNoticeUI.h"
#include "travel/ui/TravelUI.h"
#include "travel/ui/TravelWaitUI.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "ui/WaitUI.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace Event = E_MAP_CHECK_EVENT_TYPE;

// Compared with a squared distance, so two points count as equal when they are less than about
// 0.00001 apart. That is enough for recognising the marker positions m_vUpdatePos and m_vMaxPos,
// which are assigned whole and not computed.
constexpr float EqualSquared = 1e-10f;
constexpr float DiceReportSeconds = 1, SecondDieSeconds = 0.3f;
constexpr float EffectSeconds = 2, EndSoundSeconds = 0.5f;
constexpr Vec3 StartEffectOffset{0, 0, 100}, StartEffectEuler{20, -24, -9};
constexpr float StartEffectScale = 60, EndEffectScale = 18;
/// Icons stand behind the dog.
constexpr float IconDepth = 200;
constexpr float IconSize = 128, IconLift = 15, RaisedIconLift = 45;
constexpr float BobHeight = 5;
constexpr Vec2 PadSize{120, 75};
constexpr float PadDrop = -20;
/// Below every icon and decoration.
constexpr int PadDepth = -1000;
/// Before the board, behind the dog.
constexpr float CoinDepth = -200;

bool Same(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < EqualSquared;
}

// Ignores z, which on this board orders things front to back and is no part of the path's length.
float PlanarDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a) - Vec2(b));
}

// An empty path means that there is no picture, so callers can pass on the result of GetEventIcon
// without testing it first.
Ptr<Texture> LoadPicture(const std::string& path) {
    return path.empty() ? nullptr : EngineTools::GetResources<Texture>(path);
}

bool NoticesDone() {
    return TravelNoticeUI::IsAllDone();
}

JourneyModel& Journey() {
    return TravelMgr::i().journey;
}

void ShowGoTo(bool shown) {
    TravelMgr::ShowGoToButton(shown);
}

}  // namespace

REGISTER_COMPONENT(TravelMapScene);

void TravelMapScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, boardCam, rootTrans, cameraTrans, diceComp1, diceComp2);
    BIND_PROPERTIES(bind, templateParticles, templateParticleStart, templateParticleEnd);
}

// Opening and leaving

void TravelMapScene::OpenScene() {
    // A board that is already open is not rebuilt in place. The request is noted first, then GC
    // destroys the scene, and OnDestroy finds the request and enters the travel state again.
    // Noting it after GC could be too late for OnDestroy to see.
    if (instance) {
        TravelMgr::i().journey.AskReopen();
        return GC();
    }
    // The overlay goes up before the state changes and comes down at the end of InitScene, or in
    // NoBoard when there is nothing to build.
    if (const auto wait = WaitUI::i()) wait->SetShow(true);
    ShowGoTo(false);
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::TravelScene);
}

void TravelMapScene::GC() {
    const Ref<TravelMapScene> scene = instance;
    if (!scene) return;
    TravelMgr::i().ResetBoardState();
    TravelMgr::i().BoardGone();
    scene->Leave();
    // Cleared here as well as in OnDestroy, so that i() stops returning this board at once,
    // whenever the node's destruction is carried out.
    instance = nullptr;
}

void TravelMapScene::Leave() {
    ShowGoTo(true);
    Hud::ShowMenu(true);
    TravelNoticeUI::RemoveUI();
    TravelShopUI::RemoveUI();
    TravelTakePhotoUI::RemoveUI();
    TravelMainUI::CloseUI();
    TravelBlackBackgroundUI::CloseUI();
    GetNode().Destroy();
}

void TravelMapScene::Awake() {
    instance = this;
}

void TravelMapScene::Start() {
    m_fMoveSpeed = TsPlat::IsIPhone() ? 3.2f : 2.2f;
    if (const auto parameters = GlobalParameters::Instance(); parameters && cameraTrans)
        parameters->SetActCamera(cameraTrans);
    const float vPer = static_cast<float>(Screen::Height()) / Screen::DesignHeight;
    // How far the camera may move sideways before the view passes the board's edge, in board
    // units. With a scale of 1 and a screen 1366 pixels wide it is 1024 - 683 = 341. A screen
    // wider than the board would give a negative number; the floor of 0 keeps the camera centred
    // and the limits in CameraFollow in valid order.
    fWidthPos = std::max(0.f, HalfWidth - static_cast<float>(Screen::Width() / 2) / vPer);
    Hud::ShowMenu(false);
    TravelMgr& travel = TravelMgr::i();
    m_data = travel.GetCountryDataByMapId(travel.m_nCurrentMapId);
    TravelMainUI::OpenUI();
    TravelBlackBackgroundUI::OpenUI();
    TravelNoticeUI::CacheUI();
    TravelMgr::WaitOverlayClosed.Add(this, [] { PlayStartParticleAfterWaitUI(); });
    // Subscribed before InitScene, so that nothing the model reports during or after the building
    // goes unheard.
    Listen();
    InitScene();
}

// The model never calls the scene by name: each of its events is tied here to the method that
// shows it. DoRand, for instance, does not throw the dice itself; Thrown does, once the roll has
// been accepted.
void TravelMapScene::Listen() {
    JourneyModel& journey = Journey();
    journey.Landed.Add(this, [this](const TravelLanding& landing) { TriggerCheckEventCallBackFunc(landing); });
    journey.CheckSettled.Add(this, [this](int check) { RemoveIcon(check); });
    journey.Scored.Add(this, [this](const TravelScore& score) { GetScoreCallBack(score); });
    journey.Left.Add(this, [] { BackToStreet(); });
    journey.Thrown.Add(this, [this](int dice) { Throw(dice); });
    journey.WalkStarted.Add(this, [this](bool forward) { StartWalking(forward); });
    journey.Arrived.Add(this, [this](const Ptr<TravelSpaceData>& space) { StopOn(space); });
    journey.LastCheckReached.Add(this, [this] { PlayEndParticle(); });
}

void TravelMapScene::OnDestroy() {
    // Compared first, because another board may have registered itself in Awake by now, and its
    // entry must not be wiped.
    if (instance.Get() == this) instance = nullptr;
    // Opened again while it was open (GC has let go of it already): the new board comes once this one has gone.
    if (TravelMgr::i().journey.TakeReopen())
        if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::TravelScene);
}

// Building

void TravelMapScene::InitVariable() {
    TravelMgr::i().journey.TakeReopen();  // this board is the one asked for
    // m_vUpdatePos is a marker and not a place: it tells DoMove that no target has been chosen
    // yet.
    m_vNextPos = m_vUpdatePos;
    TravelMgr::i().ResetBoardState();
}

void TravelMapScene::InitScene() {
    // Runs on a board in use as well as on a new one. Dog, icons, pads and effects are all
    // children of the root and go together; the icon map is emptied with them so that IconOf does
    // not hand out icons of the former board.
    rootTrans->GetNode().DestroyChildren();
    m_goodsItemTtDict.clear();
    InitVariable();
    ShowGoTo(false);
    TravelMgr& travel = TravelMgr::i();
    travel.InitStartPosData();
    m_data = travel.GetCountryDataByMapId(travel.m_nCurrentMapId);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me) CreateMyPet(*me);
    if (!TravelMgr::bIsSkipIntroduce()) TravelIntroduceUI::OpenUI();
    if (const auto main = TravelMainUI::i()) main->InitUI();
    // The start position's angle replaces the PetEuler that CreateMyPet has just set, so this has
    // to follow it. Without start data the dog keeps PetEuler.
    if (petTrans && travel.m_startPosData) {
        petTrans->SetLocalPosition(travel.m_startPosData->vPos);
        petTrans->SetLocalEuler(travel.m_startPosData->fRotateAngle);
    }
    const auto* paint = travel.GetScenePaintCfgData();
    const auto* spaces = travel.GetSpaceDataListByType(travel.m_nCurrentMapId);
    // BuildDecorations and BuildIcons dereference these two lists without a test of their own, so
    // they may run only after this check.
    if (!paint || paint->empty() || !spaces || spaces->empty()) return NoBoard();
    BuildDecorations();
    BuildIcons();
    if (const auto wait = WaitUI::i()) wait->SetShow(false);
    TravelWaitUI::CloseUI();
}

void TravelMapScene::NoBoard() {
    // A country without its board: back to the street, and the choice of countries.
    if (const auto wait = WaitUI::i()) wait->SetShow(false);
    TravelWaitUI::RemoveUI();
    TravelIntroduceUI::RemoveUI();
    NoticeUI::INote(LocalLang::OPEN_SOON);
    BackToStreet();
}

void TravelMapScene::CreateMyPet(UserData& user) {
    // The pet currently selected walks the board; the main pet stands in when none is selected.
    const Ptr<PetData> pet = user.CurSelPetData() ? user.CurSelPetData() : user.m_MainPetData();
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, &rootTrans->GetNode(), 1, true, true);
    if (!model) return DebugTool::LogError("[TravelMapScene.CreateMyPet] no dog is selected");
    model->SetName(PetName);
    model->SetLocalScale(PetScale);
    model->SetLocalEuler(PetEuler);
    petTrans = model;
    if (const Ref<Node> shadow = GameTool::FindTransformInChildren(model, "Shadow"))
        if (const Ref<Renderer> look = shadow->GetComponent<Renderer>()) look->OwnMaterial()->SetShader("TsParticle");
    LayerTool::SetLayer(model, LayerDef::LAYER_OBSTACLE);
    pet->ClearParticleObj();
    if (const auto dress = PetDressMgr::i()) dress->ClearDressParticle(*model);
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) {
        pets->Bind(user.strUserId(), model);
        m_currentPetAi = model->GetComponent<NNPetAI>();
        if (m_currentPetAi) {
            m_currentPetAi->ResetAI();
            pets->SetMyPetAI(m_currentPetAi);
        }
    }
    // PlayAnim does nothing without m_currentPetAi, so the idle clip can be started only after the
    // AI has been looked up above.
    PlayAnim(NAIAnimConst::ANIM_ZL_IDLE.data(), 1);
}

void TravelMapScene::BuildDecorations() {
    for (const Ptr<TravelScenePaintItemData>& row : *TravelMgr::i().GetScenePaintCfgData()) {
        const std::string path = std::string(TravelConst::SCENE_FILE_PATH) + row->folderName + "/" + row->textureName;
        const Ptr<Texture> picture = LoadPicture(path);
        // The row marked "root" dresses the board picture itself and creates no node. Its scale
        // therefore applies to everything that is a child of the board.
        if (row->nodeType == "root") {
            rootTrans->GetNode().SetLocalScale(row->vScale);
            rootTrans->SetTexture(picture);
            rootTrans->SetDepth(row->depth);
            continue;
        }
        const Ref<Node> node = Node::Create(row->textureName, &rootTrans->GetNode());
        const Ref<Picture> widget = node->AddComponent<Picture>();
        widget->SetTexture(picture);
        // The drawing depth is taken from z without its sign or fraction: a z of -12.7 gives 12.
        widget->SetDepth(std::abs(static_cast<int>(row->vPos.z)));
        // Without a texture there are no dimensions to read, and the widget keeps its default
        // size.
        if (picture) widget->SetSize(Vec2(picture->Width(), picture->Height()));
        node->SetLocalPosition(row->vPos);
        node->SetLocalScale(row->vScale);
    }
}

void TravelMapScene::BuildIcons() {
    const auto& spaces = *TravelMgr::i().GetSpaceDataListByType(TravelMgr::i().m_nCurrentMapId);
    for (const Ptr<TravelSpaceData>& space : spaces)
        if (space) PlacePad(*space);
    // Goes by index because the position in the list enters the icon's drawing depth. An empty
    // entry is skipped but still uses up its index.
    for (int i = 0; i < static_cast<int>(spaces.size()); ++i)
        if (spaces[i]) PlaceIcon(*spaces[i], i);
}

void TravelMapScene::PlacePad(const TravelSpaceData& space) {
    // The stepping stones of the path, one under each check, all of one picture so that they are drawn together.
    if (!m_data) return;
    const Ref<Node> node = Node::Create("pad", &rootTrans->GetNode());
    const Ref<Picture> pad = node->AddComponent<Picture>();
    pad->SetTexture(LoadPicture(TravelConst::SCENE_FILE_PATH + m_data->strSpriteName + "/pad"));
    pad->SetSize(PadSize);
    pad->SetDepth(PadDepth);
    // One unit further back than the icons, which PlaceIcon puts at IconDepth, and 20 units below
    // the check's point.
    node->SetLocalPosition(space.item->vPos + Vec3(0, PadDrop, IconDepth + 1));
}

void TravelMapScene::PlaceIcon(const TravelSpaceData& space, int listIndex) {
    const Ref<Node> node = Node::Create("icon", &rootTrans->GetNode());
    const Ref<Picture> icon = node->AddComponent<Picture>();
    const int type = space.nEventType();
    const Ptr<Texture> picture = space.eventData ? LoadPicture(GetEventIcon(*space.eventData)) : nullptr;
    icon->SetTexture(picture);
    Vec3 at = space.item->vPos;
    // Three ways of standing on a check: photo and shifting icons float 45 units above its point,
    // a colour sign with event data stays centred on it, and the rest stand on their bottom edge
    // 15 units below it.
    const bool raised =
        type == Event::E_TAKE_PHOTO || type == Event::E_SHIFTING_BACK || type == Event::E_SHIFTING_FORWARD;
    if (raised) {
        at.y += RaisedIconLift;
    } else if (type != Event::E_COLOR_SIGN || !space.eventData) {
        icon->SetPivot(Align::Bottom);
        at.y -= IconLift;
    }
    at.z += IconDepth;
    node->SetLocalPosition(at);
    // These components mark how the icon behaves when it is picked up. Goods are not handled here,
    // since their component depends on the item's type, which is looked up further down.
    switch (type) {
        case Event::E_GOLD_MONEY:
        case Event::E_EXP:
        case Event::E_BIND_BONE_MONEY: node->GetOrAddComponent<TravelCoinPicked>(); break;
        case Event::E_YELLOW_MARK:
        case Event::E_PURPLE_MARK:
        case Event::E_TREASURE_CASE: node->GetOrAddComponent<TravelPickedMarkCase>(); break;
        default: break;
    }
    // Mixes the check's z with its place in the list, so that checks with equal z get different
    // depths. At z = 0 the sixth check, index 5, gets depth 5; at z = -10 it gets 15.
    icon->SetDepth(std::abs(static_cast<int>(space.item->vPos.z) - listIndex));
    icon->SetSize(Vec2(IconSize));
    // Keyed by the check's own nIdx and not by listIndex, because the journey's events name checks
    // by that number when an icon is to be found or removed.
    m_goodsItemTtDict[space.nIdx] = node;
    // Swings 5 units either way about the final position, so it must be called after all offsets
    // have been added to `at`. The test for an existing tween keeps a second one from pulling at
    // the same node.
    const auto bob = [&] {
        if (node->GetComponent<TweenPosition>()) return;
        TweenPosition::Begin(*node, 1, at + Vec3(0, BobHeight, 0), at - Vec3(0, BobHeight, 0), Ease::InOut)->style =
            TweenStyle::PingPong;
    };
    if (type == Event::E_SHOP) bob();
    if (type == Event::E_GOOD_ITEM && space.eventData) {
        // An item missing from the item table gets neither motion nor pick-up component;
        // GetEventIcon gives it no picture either.
        if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(space.eventData->item_id)) {
            if (item->Type() == ItemTypes::Collects) {
                bob();
                node->GetOrAddComponent<TravelPickedSouvenir>();
            } else {
                node->GetOrAddComponent<TravelPickedNormalGoods>();
            }
        }
    }
}

std::string TravelMapScene::GetEventIcon(const TravelEventItemData& event) const {
    const std::string prefix = TravelConst::ICON_FILE_PATH;
    switch (event.type) {
        case Event::E_GOOD_ITEM: {
            const Ptr<StdItem> item = ItemMgr::i().GetStdItem(event.item_id);
            return item ? GameTool::GetIcon(item->sId) : std::string();
        }
        case Event::E_YELLOW_MARK: return prefix + "yellow_mark";
        case Event::E_PURPLE_MARK: return prefix + "purple_mark";
        case Event::E_ENERGY: return prefix + "energy";
        case Event::E_EXP: return prefix + "exp";
        case Event::E_SHOP:
            return m_data ? TravelConst::SCENE_FILE_PATH + m_data->strSpriteName + "/travel_shop" : std::string();
        case Event::E_TAKE_PHOTO: return prefix + "photo";
        case Event::E_COLOR_SIGN:
            // An unknown colour yields an empty path and so an icon without a picture, rather than
            // a file name made from a bad number.
            return E_MAP_CHECK_COLOR_TYPE::IsColor(event.sub_type) ? prefix + GetColorTtName(event.sub_type) : "";
        case Event::E_SHIFTING_FORWARD:
        case Event::E_SHIFTING_BACK: return prefix + "shifting";
        case Event::E_TREASURE_CASE: return GameTool::GetIcon(event.item_id);
        case Event::E_GOLD_MONEY: return prefix + "gold";
        case Event::E_BIND_BONE_MONEY: return GameTool::GetIcon(ItemConstants::ITEM_BIND_BONE_ID);
        case Event::E_MINI_GAME: return prefix + "mini_game";
        case Event::E_BOMB: return prefix + "bomb";
        default: return {};
    }
}

// Rolling

void TravelMapScene::DoRand() {
    // The same gate as in Update: while a notice is open no roll is asked for.
    if (!NoticesDone()) return;
    switch (TravelMgr::i().Roll()) {
        case RollVerdict::OutOfPower: return TravelNoticeUI::Note(LocalLang::NO_ENERGY_IF_EXIT);
        case RollVerdict::OfferPower:
            return TipMgr::i().Confirm(LocalLang::NO_ENERGY_PAY_4_BONE_BUY_5_ENERGY,
                                       Callback(&TravelMapScene::BuyPower));
        default: return;  // thrown, or refused
    }
}

void TravelMapScene::Throw(int dice) {
    if (dice == 2) TravelNoticeUI::Note(LocalLang::THIS_ROUND_TWO_DICE);
    // Each die reports its face through RollNumCallBack when its animation is done. The second die
    // starts 0.3 seconds after the first, so the two reports come separately.
    diceComp1->PlayAnim(CommonUtils::GetRandomInt(1, 7), [this](int face) { RollNumCallBack(face); });
    if (dice == 2) StartRoutine(SecondDie());
}

Routine TravelMapScene::SecondDie() {
    co_await Seconds(SecondDieSeconds);
    diceComp2->PlayAnim(CommonUtils::GetRandomInt(1, 7), [this](int face) { RollNumCallBack(face); });
}

void TravelMapScene::BuyPower() {
    const TravelVerdict verdict = TravelMgr::i().BuyPower(Callback([this](BaseDto& reply) {
        if (reply.IsSuccess()) TravelNoticeUI::Note(LocalLang::BUY_SUCC);
    }));
    // This answers the verdict on sending, before there is any reply. The success notice waits for
    // the callback, so a purchase that was sent and then refused shows nothing here.
    if (verdict != TravelVerdict::Sent) TravelNoticeUI::Note(LocalLang::POOR_BONE);
}

void TravelMapScene::RollNumCallBack(int face) {
    // Called once per die. The model does the adding up, and a result of 0 starts nothing, so the
    // walk begins once, with the total.
    if (const int total = Journey().DieShown(face)) StartRoutine(StartWalkSoon(total));
}

Routine TravelMapScene::StartWalkSoon(int total) {
    // Leaves the faces readable for a second before the dice are hidden. The steps are then handed
    // to the model and not walked from here, so that Update can hold them back until the notices
    // are done.
    co_await Seconds(DiceReportSeconds);
    diceComp1->GetNode().SetActive(false);
    diceComp2->GetNode().SetActive(false);
    Journey().AskSteps(total);
}

// Walking

void TravelMapScene::DoStepMove(int nStep) {
    TravelMgr::i().Walk(nStep);
}

bool TravelMapScene::IsMoving() const {
    return Journey().Walking();
}

void TravelMapScene::StartWalking(bool forward) {
    // Drops the target of the previous walk. After an arrival m_vNextPos still holds m_vMaxPos,
    // and without this reset DoMove would report an arrival at once.
    m_vNextPos = m_vUpdatePos;
    PlayAnim(NAIBehaviorConst::BEHAVIOR_YD_RUN.data(), m_fRunSpeed);
    // A walk back begins with a turn on the spot, since the dog still faces the way it came. A
    // walk forward keeps its heading until the first check is reached.
    if (!forward && Journey().Current() && petTrans) petTrans->SetLocalEuler(RotateAngle());
}

// One step of the walk. m_vNextPos is either a real target or one of two markers: m_vUpdatePos
// asks for a target, and m_vMaxPos says that the path has run out. As the next target is fetched
// on reaching a check, the arrival is reported one call after the last check was reached.
void TravelMapScene::DoMove() {
    if (Same(m_vNextPos, m_vUpdatePos)) m_vNextPos = TakeNextPos();
    if (Same(m_vNextPos, m_vMaxPos)) return TravelMgr::i().Arrive();
    if (!petTrans) return;
    // The step is not scaled by frame time: 2.2 units at 50 frames a second make 110 units a
    // second.
    const Vec3 at = petTrans->LocalPosition() + vNextPosNormal * m_fMoveSpeed;
    petTrans->SetLocalPosition(at);
    // The step must stay smaller than this radius of 4, or the dog could jump past the check. With
    // 5 units left, a step of 2.2 leaves 2.8, and the dog is set exactly on the check, so errors
    // do not add up from check to check.
    if (PlanarDistance(at, m_vNextPos) > m_fMiniDistance) return;
    petTrans->SetLocalPosition(m_vNextPos);
    // Read before the next target is taken, while the journey still stands at the check just
    // reached. Both m_vMaxPos, meaning no current check, and an angle of zero leave the dog's
    // heading as it is.
    if (const Vec3 angles = RotateAngle(); !Same(angles, m_vMaxPos) && !Same(angles, Vec3(0)))
        petTrans->SetLocalEuler(angles);
    Journey().ReachCurrent();
    m_vNextPos = TakeNextPos();
}

void TravelMapScene::StopOn(const Ptr<TravelSpaceData>& space) {
    // The walk can end without a space; then there is no event, but the dog still has to stop
    // running.
    if (space) DoEvent(space->eventData);
    PlayAnim(NAIAnimConst::ANIM_ZL_IDLE.data(), 1);
    vNextPosNormal = Vec3(0);
}

Vec3 TravelMapScene::TakeNextPos() {
    const Ptr<TravelSpaceData> next = Journey().NextSpace();
    if (!next) return m_vMaxPos;
    const Vec3 target = next->item->vPos;
    if (!petTrans) return target;
    Vec3 at = petTrans->LocalPosition();
    // The dog takes over the target's z at once, so the direction worked out below lies flat in
    // the board and the whole step goes into x and y.
    at.z = target.z;
    petTrans->SetLocalPosition(at);
    const Vec3 way = target - at;
    // Normalising a vector of no length would divide by zero and spoil the dog's position. With a
    // zero direction the dog stays put, and DoMove finds it within reach of the target.
    vNextPosNormal = glm::length(way) <= 1e-5f ? Vec3(0) : glm::normalize(way);
    return target;
}

Vec3 TravelMapScene::RotateAngle() const {
    const Ptr<TravelSpaceData>& current = Journey().Current();
    if (!current) return m_vMaxPos;
    if (Journey().WalkingForward()) return current->item->fRotateAngle;
    const Vec3 b = current->item->fBeforeRotateAngle;
    // Turns the heading round for a walk back: the yaw loses 180 degrees and the two tilts change
    // sign. A stored (10, 30, 5) becomes (-10, -150, -5).
    return {-b.x, b.y - 180, -b.z};
}

void TravelMapScene::PlayAnim(const char* clip, float rate) {
    if (m_currentPetAi) NAIUtils::PlayAnim(m_currentPetAi, clip, rate);
}

// Every frame

void TravelMapScene::Update() {
    // Stands before the notice check on purpose: landings that wait for an answer go on being
    // resent while a notice is open.
    TravelMgr::i().ResendLandings(Time::Delta());
    if (!NoticesDone()) return;
    JourneyModel& journey = Journey();
    // Once the notices of a landing have been shown, the landing is over; the dice stay taken while its answer is
    // awaited.
    journey.EndLanding();
    // Precedes the walking test, so a walk that starts here takes its first step in the same
    // frame.
    if (journey.PendingSteps() != 0) DoStepMove(journey.PendingSteps());
    if (journey.Walking()) DoMove();
}

// Runs after Update, so the camera follows the place the dog has reached in this frame.
void TravelMapScene::LateUpdate() {
    if (petTrans) CameraFollow(Time::Delta());
}

void TravelMapScene::CameraFollow(float dt) {
    const Vec3 pet = petTrans->LocalPosition();
    Vec3 at = cameraTrans->LocalPosition();
    // The camera closes this share of the gap per frame: at 0.02 seconds and a gap of 100 units it
    // moves 2. The upper limit of 1 keeps it from overshooting the dog after a frame longer than a
    // second.
    const float k = std::clamp(dt, 0.f, 1.f);
    at.x = std::clamp(at.x + (pet.x - at.x) * k, -fWidthPos, fWidthPos);
    at.y = std::clamp(at.y + (pet.y - at.y) * k, -HalfHeight, HalfHeight);
    cameraTrans->SetLocalPosition(Vec3(at.x, at.y, cameraTrans->LocalPosition().z));
}

// Effects

void TravelMapScene::PlayStartParticleAfterWaitUI() {
    // The overlay can close when the board is already gone, hence the test of the instance.
    if (const Ref<TravelMapScene> scene = instance) scene->PlayStartParticle();
}

void TravelMapScene::PlayStartParticle() {
    if (const auto audio = AudioFactory::i()) audio->PlaySound(AudioConst::ENTER_MAP);
    if (templateParticleStart.empty() || !petTrans) return;
    // A child of the board and not of the dog, so the effect stays at the starting place when the
    // dog walks off. The closing effect hangs on the dog instead.
    const Ref<Node> effect = Instantiate(templateParticleStart, &rootTrans->GetNode());
    effect->SetLocalPosition(petTrans->LocalPosition() + StartEffectOffset);
    effect->SetLocalScale(Vec3(StartEffectScale));
    effect->SetLocalEuler(StartEffectEuler);
    effect->SetActive(true);
    DestroyLater(effect, EffectSeconds);
}

void TravelMapScene::PlayEndParticle() {
    StartRoutine(EndParticle());
}

Routine TravelMapScene::EndParticle() {
    co_await Seconds(EndSoundSeconds);
    if (const auto audio = AudioFactory::i()) audio->PlaySound(AudioConst::FINISH_MAP);
    // Tested after the wait and not before it, because the dog may have been removed during that
    // half second.
    if (templateParticleEnd.empty() || !petTrans) co_return;
    const Ref<Node> effect = Instantiate(templateParticleEnd, petTrans);
    effect->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(EndEffectScale));
    effect->SetActive(true);
    DestroyLater(effect, EffectSeconds);
}

void TravelMapScene::DestroyLater(const Ref<Node>& node, float seconds) {
    Invoke(seconds, [node] { Destroy(node); });
}

// Coins of the journey's end

void TravelMapScene::DressCoin(Node& coin) {
    Vec3 at = coin.LocalPosition();
    at.z = CoinDepth;
    coin.SetLocalPosition(at);
    for (const Ref<Renderer>& look : coin.GetComponentsInChildren<Renderer>())
        for (const Ptr<Material>& material : look->OwnMaterials()) material->SetShader("TsParticle");
    // A kinematic body is not moved by gravity, so the coin stays where it was put instead of
    // falling through a board that has no floor.
    if (const Ref<Rigidbody> body = coin.GetComponent<Rigidbody>()) body->SetKinematic(true);
}

std::optional<Vec3> TravelMapScene::CoinCorner() {
    const Ref<TravelMapScene> board = instance;
    if (!board) return std::nullopt;
    // Any point at the coins' depth would do here, since just its distance from the camera is
    // used. It is taken through the root's transform because CoinDepth is measured in the board's
    // own space.
    return board->InterfaceToBoard(PursePoint, board->rootTrans->GetNode().TransformPoint(Vec3(0, 0, CoinDepth)));
}

// Where things are

Ref<Node> TravelMapScene::IconOf(int checkIndex) const {
    const auto found = m_goodsItemTtDict.find(checkIndex);
    return found == m_goodsItemTtDict.end() ? nullptr : found->second;
}

Vec3 TravelMapScene::ScreenToBoard(Vec2 pixels, Vec3 at) const {
    const Ref<Camera> camera = boardCam;
    // Turning a pixel into a world point needs a distance from the camera. Taking it from `at`
    // puts the result level with the thing that is to fly there.
    const float depth = camera->WorldToScreen(at).z;
    return camera->ScreenToWorld(Vec3(pixels, depth));
}

Vec3 TravelMapScene::InterfaceToBoard(Vec2 design, Vec3 at) const {
    const float vPer = static_cast<float>(Screen::Height()) / Screen::DesignHeight;
    const Vec2 centre(Screen::Width() / 2.f, Screen::Height() / 2.f);
    // Design units are scaled by screen height alone. On a screen twice the design height,
    // PursePoint (28, 344) lies 56 pixels to the side of the centre and 688 above it.
    return ScreenToBoard(centre + design * vPer, at);
}

std::string TravelMapScene::ColorParticle(int color) const {
    // Colours count from 1 and the list from 0: with three templates colour 3 reads entry 2, and
    // colour 4 gives an empty name instead of reading past the end.
    if (!E_MAP_CHECK_COLOR_TYPE::IsColor(color) || color > static_cast<int>(templateParticles.size())) return {};
    return templateParticles[color - 1];
}

// Reached both from NoBoard and from the journey's Left event. It only asks for the change of
// state and opens the choice of countries; the board's own teardown is in GC and Leave.
void TravelMapScene::BackToStreet() {
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
    TravelUI::OpenUI();
}

}  // namespace tamsel
