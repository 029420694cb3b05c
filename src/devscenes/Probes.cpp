/*
 * Holds small independent components for trying out one feature each: clip names, sounds, pet
 * behaviour, touches, dialogs, the UI lock, tool tips, the frame rate and time spans. Most load
 * what they need in Awake or Start and then react to clicks, keys or gestures. The sound and
 * dialog probes read the keyboard through one helper that reports a single digit per frame. The
 * touch probe finds the item component on the touched node and passes the gesture on to it,
 * remembering that item from the start of a drag to its end.
 */
#include "devscenes/Probes.h"

#include "devscenes/DogAssembly.h"

#include <fmt/format.h>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/BaseCam.h"
#include "game/GameTool.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/AICfgMgr.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/ToolTip.h"
#include "ui/UILocker.h"
#include "ui/UIParent.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace {

constexpr char AnimLabel[] = "当前动作: ";
// How far the ray of a moving finger reaches; anything beyond it counts as no hit.
constexpr float RayLength = 5000;

void LoadPetTables() {
    PetTypeCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetTypeCfgMgr::XML_PATH));
    PetPartCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetPartCfgMgr::XML_PATH));
}

/// The first of these digit keys that went down, or was let go, in this frame.
std::optional<char> FirstDigit(std::string_view digits, bool (*happened)(Key)) {
    // The order of `digits` settles ties: if 3 and 4 are released in the same frame, 3 is returned
    // and 4 is dropped.
    for (const char digit : digits)
        if (happened(KeyOf(digit))) return digit;
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(TestAnimScript);
REGISTER_COMPONENT(TestAudioScript);
REGISTER_COMPONENT(TestNewAIScript);
REGISTER_COMPONENT(TestNewAIUI);
REGISTER_COMPONENT(TestNewAnimUI);
REGISTER_COMPONENT(testPath);
REGISTER_COMPONENT(TestCubeFG);
REGISTER_COMPONENT(TestFG);
REGISTER_COMPONENT(TestTip);
REGISTER_COMPONENT(TestUILocker);
REGISTER_COMPONENT(ToolTipDemoScript);
REGISTER_COMPONENT(ShowFPS);
REGISTER_COMPONENT(test);

// Clips.

void TestAnimScript::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, m_lblCurr);
    BIND_HANDLERS(bind, ClickPre, ClickNext, ClickReplay, Turn);
}

// The tables are loaded before anything is built from them. The controller is then set up, the
// model bound to it under the default key, and only after that is the default pet's AI fetched and
// put into its standing state.
void TestAnimScript::Awake() {
    LoadPetTables();
    AIAnimCfgMgr::i().Init();
    DogAssembly::LoadGameTables();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    // Without a controller there is no dog, but the clip table is already loaded, so stepping
    // through the clip names still works.
    if (!pets) return DebugTool::LogError("[TestAnimScript] the scene has no pet controller");
    pets->InitAI(AILocation::Special, true);
    const Ref<Node> model = PetFactory::GeneratePetByType(1, pets->GetNode(), true);
    if (!model) return;
    const std::string key(PetAICtrl::DftPetKey());
    // The name and the binding use the same default key, so the node can be told by its name as
    // well.
    model->SetName(key);
    pets->Bind(key, model);
    const Ref<NNPetAI> pet = pets->DftPetAI();
    NAIUtils::SetAI(pet, NAIConst::KEY_SPECIAL, true);
    NAIUtils::SetState(pet, "stand", "stand_idle");
}

void TestAnimScript::ClickNext() {
    const int count = AIAnimCfgMgr::i().mTotalAnimCount();
    // Wraps past the last clip: with 5 clips, 4 + 1 is greater than 4 and gives 0.
    m_nAnimId = m_nAnimId + 1 > count - 1 ? 0 : m_nAnimId + 1;
    ShowAnim();
}

void TestAnimScript::ClickPre() {
    const int count = AIAnimCfgMgr::i().mTotalAnimCount();
    // The mirror of ClickNext: with 5 clips, 0 - 1 is below 0 and gives 4.
    m_nAnimId = m_nAnimId - 1 < 0 ? count - 1 : m_nAnimId - 1;
    ShowAnim();
}

void TestAnimScript::ClickReplay() {
    ShowAnim();
}

// The text stays as it was when the scene has no label or the table has no row for the number.
void TestAnimScript::ShowAnim() {
    const AIAnimProp* row = AIAnimCfgMgr::i().GetDataById(m_nAnimId);
    if (m_lblCurr && row) m_lblCurr->SetText(fmt::format("{}{} {}", AnimLabel, row->mId, row->mName));
}

// Sounds.

void TestAudioScript::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_MainCam);
}

void TestAudioScript::Start() {
    m_MainCam->Init();
    AudioFactory::i()->Log();
}

void TestAudioScript::Update() {
    // Acts when a key is released, so holding it down does not repeat the sound.
    const std::optional<char> digit = FirstDigit("3456789", Input::KeyUp);
    if (!digit) return;
    const Ref<AudioFactory> audio = AudioFactory::i();
    switch (*digit) {
        case '3': return audio->PlayBtnClickOk();
        case '4': return audio->PlayBtnClickCancel();
        case '5': return audio->PlayTap();
        case '6': return audio->ClearAtSwitch();
        case '7': return audio->PlayMusic(BaseCam::MusicOf(Location::Park, true, true));
        case '8': return audio->PlayMusic(BaseCam::MusicOf(Location::Park, false, true));
        // Only 9 is left for this case, since FirstDigit returns nothing outside 3 to 9. It
        // switches the sound to the opposite of its present state.
        default: return audio->SetActive(!audio->m_bActive());
    }
}

// Behaviour.

void TestNewAIScript::Bind(Binder& bind) {
    BIND_FIELDS(bind, ai);
}

// Publishes this component through `i` and loads the tables before Start, which sets up the
// behaviour.
void TestNewAIScript::Awake() {
    i = this;
    LoadAITables();
    DogAssembly::LoadGameTables();
}

void TestNewAIScript::Start() {
    // The controller is optional here, whereas `ai` has to be bound in the scene.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::SelectPet, true);
    ai->ResetAI();
}

void TestNewAIUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m1, m2, m3, m4, m5, m6, l1, l2, l4, l5, l6, l4_2, l5_2);
    BIND_HANDLERS(bind, OnBtnClick);
}

// Builds the window on first use and returns the same one afterwards. If the template can't be
// loaded, `instance` stays empty and the next call tries again.
Ref<TestNewAnimUI> TestNewAnimUI::i() {
    if (instance) return instance;
    const Ref<Node> window = EngineTools::GetResources<Node>(m_strTemplatePath);
    if (!window) return nullptr;
    window->SetLocalPosition({1, 0, 0});
    window->SetName("TestNewAnimUI");
    instance = window->GetComponent<TestNewAnimUI>();
    UIParent::AddUIToLayer<TestNewAnimUI>(UILayerDef::TopLayer, *window);
    return instance;
}

void TestNewAnimUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, buttons);
}

// Compares with the remembered flag and not with the node, so a node switched on or off elsewhere
// is not noticed here.
void TestNewAnimUI::SetShow(bool bShow) {
    if (bShow == isShow) return;
    isShow = bShow;
    GetNode().SetActive(bShow);
}

// Touches.

void testPath::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_tfTarget, m_tfCube, m_tfSphere);
}

bool TestCubeFG::Trace(const char* what) {
    DebugTool::Log("{}{}", what, GetKey());
    return true;
}

// The point comes from TestFG::GetWorldPos, so the cube moves on the plane z = 0.
bool TestCubeFG::CallOnDrag(const DragGesture&, Vec3 worldPoint) {
    Trace("drag : ");
    GetNode().SetLocalPosition(worldPoint);
    return true;
}

// All four components have to sit on this same node. If one is missing, the probe warns and
// switches itself off.
void TestFG::Start() {
    const Node& node = GetNode();
    const bool complete = node.GetComponent<ScreenRaycaster>() && node.GetComponent<FingerDetector>() &&
                          node.GetComponent<DragRecognizer>() && node.GetComponent<TapRecognizer>();
    if (complete) return;
    DebugTool::LogWarning("缺少必须组件，无法启动");
    Disable();
}

// Null when nothing was touched or the touched node has no item component; the callbacks below
// then ignore the gesture.
Ref<ItemBaseFG> TestFG::Handler(const Gesture& gesture) {
    return gesture.selection ? gesture.selection->GetComponent<ItemBaseFG>() : nullptr;
}

void TestFG::OnFingerUpImpl(const FingerEvent& e) {
    if (const auto fg = Handler(e)) fg->CallOnFingerUp();
}

void TestFG::OnFingerDownImpl(const FingerEvent& e) {
    if (const auto fg = Handler(e)) fg->CallOnFingerDown(e);
}

void TestFG::OnFingerHoverImpl(const FingerHoverEvent& e) {
    if (const auto fg = Handler(e)) fg->CallOnFingerHover();
}

void TestFG::OnTapImpl(const TapGesture& gesture) {
    if (const auto fg = Handler(gesture)) fg->CallOnTap();
}

void TestFG::OnSwipeImpl(const SwipeGesture& gesture) {
    if (const auto fg = Handler(gesture)) fg->CallOnSwipe(gesture);
}

// Follows the surface under the finger by casting a ray into the scene, unlike a drag, which uses
// a fixed plane. When the ray hits nothing, the item is not called.
void TestFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    const auto fg = Handler(e);
    if (!fg || !m_MainCamera) return;
    const std::optional<RayHit> hit = Physics::Raycast(m_MainCamera->ScreenRay(e.position), RayLength);
    if (!hit) return DebugTool::LogWarning("Hit nothing!!!");
    fg->CallOnFingerMove(e, hit->point);
}

void TestFG::OnDoubleTapImpl(const TapGesture& gesture) {
    if (const auto fg = Handler(gesture)) fg->CallOnDoubleTap(gesture.hitPoint);
}

// The item is chosen once, at the start, and kept until the end. Later phases go to it even if the
// finger has slid off it, which is why they don't ask Handler again. A drag that starts on no item
// stores nothing.
void TestFG::OnDragImpl(const DragGesture& gesture) {
    if (gesture.phase == GesturePhase::Started) {
        const auto fg = Handler(gesture);
        if (!fg) return;
        dragObject = gesture.selection;
        dragFg = fg;
        fg->CallOnDragStart(gesture);
        dragFingerIndex = gesture.finger;
        return;
    }
    if (gesture.phase == GesturePhase::Ended) {
        if (dragFg) dragFg->CallOnDragEnd();
        dragObject = nullptr;
        dragFg = nullptr;
        return;
    }
    // Other fingers may report drags at the same time; only the one that began this drag moves the
    // item.
    if (gesture.finger != dragFingerIndex) return;
    if (dragFg) dragFg->CallOnDrag(gesture, GetWorldPos(gesture.position.x, gesture.position.y));
}

// Finds where the camera's ray through the screen point crosses z = 0, by solving origin.z + t *
// direction.z = 0. With origin.z = -10 and direction.z = 0.5, t is 20. Without a camera the result
// is the zero vector. A negative t is not held back, so a ray leading away from the plane gives a
// point behind its origin.
Vec3 TestFG::GetWorldPos(float x, float y) const {
    if (!m_MainCamera) return Vec3(0);
    const Ray ray = m_MainCamera->ScreenRay({x, y});
    if (ray.direction.z == 0) return ray.origin;  // parallel to the plane: it never meets it
    return ray.At(-ray.origin.z / ray.direction.z);
}

// Dialogs.

void TestTip::Start() {
    const auto make = [](std::string title, std::string text, std::string cancel, VoidVoidDelegate ok,
                         VoidVoidDelegate onCancel) {
        auto tip = New<TipParam>();
        tip->m_lv = TipLevel::TIP;
        tip->m_strOk = "ok";
        tip->m_strTitle = std::move(title);
        tip->m_strText = std::move(text);
        tip->m_strCancel = std::move(cancel);
        // The two-button layout is set only when there is a cancel text, so tips 1 and 2 keep the
        // layout a new TipParam starts with.
        if (!tip->m_strCancel.empty()) tip->m_lay = TipLayout::OKCANCEL;
        tip->m_OkCallFunc = std::move(ok);
        tip->m_CancelCallFunc = std::move(onCancel);
        return tip;
    };
    // The order matters: Queue takes the tip for key n from index n - 1. Tip 2 logs 222 on ok and
    // tip 4 logs 4444 on cancel; the other callbacks are empty.
    tips = {make("tip1", "11111111111", "", {}, {}), make("tip2", "222222", "", [] { Log(222); }, {}),
            make("tip3", "3", "cacel", {}, {}), make("tip4", "444444444", "cacel", {}, [] { Log(4444); })};
}

void TestTip::Update() {
    // Subtracting '0' turns the character into its number, so '3' becomes 3.
    if (const std::optional<char> digit = FirstDigit("1234", Input::KeyDown)) Queue(*digit - '0');
}

// A number outside 1 to 4 is ignored, which keeps the index within the four tips. Repeating a
// number passes on the same stored tip, not a new one.
void TestTip::Queue(int number) {
    if (number >= 1 && number <= 4) TipMgr::i().AddTip(tips[number - 1]);
}

void TestTip::Log(int param) {
    DebugTool::Log("_________{}", param);
}

// The lock.

void TestUILocker::Bind(Binder& bind) {
    BIND_FIELDS(bind, tipLable);
    BIND_HANDLERS(bind, Test1, Test2);
}

// Locks at once and leaves the unlocking to CountDown, which runs on after this handler has
// returned.
void TestUILocker::Test1() {
    UILocker::LockUI("Test1");
    DebugTool::Log("Test1");
    StartRoutine(CountDown());
}

void TestUILocker::Test2() {
    DebugTool::Log("Test2");
}

// Shows 5 at first, then 4 down to 0, one step after each second, so the unlocking comes after
// five waits.
Routine TestUILocker::CountDown() {
    constexpr int Seconds5 = 5;
    tipLable->GetNode().SetActive(true);
    tipLable->SetText(fmt::format("{}秒后解锁UI", Seconds5));
    for (int i = 1; i <= Seconds5; ++i) {
        co_await Seconds(1);
        tipLable->SetText(fmt::format("{}秒后解锁UI", Seconds5 - i));
    }
    UILocker::UnlockAll();
    tipLable->GetNode().SetActive(false);
}

// Tool tips.

void ToolTipDemoScript::Bind(Binder& bind) {
    BIND_FIELDS(bind, btn1, btn2, btn3, btn4);
    BIND_HANDLERS(bind, OnHover1, OnHover2, OnHover3, OnHover4);
}

void ToolTipDemoScript::OnHover1(bool over) {
    OnHover(btn1->GetNode(), over);
}
void ToolTipDemoScript::OnHover2(bool over) {
    OnHover(btn2->GetNode(), over);
}
void ToolTipDemoScript::OnHover3(bool over) {
    OnHover(btn3->GetNode(), over);
}
void ToolTipDemoScript::OnHover4(bool over) {
    OnHover(btn4->GetNode(), over);
}

// Tells the buttons apart by the address of their nodes, not by name. Each gets its own setter and
// offset, and the tip's text is the node's name. Any other node shows nothing.
void ToolTipDemoScript::OnMouseOver(Node& obj) {
    const Ref<ToolTip> tip = ToolTip::i();
    if (!tip) return;
    const Ref<Node> at(obj);
    if (&obj == &btn1->GetNode())
        tip->SetTextT(obj.Name(), at, 40);
    else if (&obj == &btn2->GetNode())
        tip->SetTextB(obj.Name(), at, -20);
    else if (&obj == &btn3->GetNode())
        tip->SetTextL(obj.Name(), at, -80);
    else if (&obj == &btn4->GetNode())
        tip->SetTextR(obj.Name(), at, 80);
}

void ToolTipDemoScript::OnMouseOut(Node&) {
    if (const Ref<ToolTip> tip = ToolTip::i()) tip->Hide();
}

// The frame rate.

void ShowFPS::Start() {
    f_LastInterval = Time::Real();
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    const double now = Time::Real();
    // Divides by the time that really passed, not by the nominal interval: 30 frames in 0.5
    // seconds give 60.00. Until the next interval is over, the label repeats the last value.
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (const auto label = GetNode().GetComponent<Label>()) label->SetText(fmt::format("FPS:{:.2f}", f_Fps));
}

// The clock.

std::string test::FormatSpan(TimeSpan span) {
    const auto part = [](int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); };
    return fmt::format("{}:{}:{}", part(span.Hours()), part(span.Minutes()), part(span.Seconds()));
}

void test::Start() {
    const DateTime at(2016, 4, 22, 12, 50, 52), later(2016, 4, 22, 13, 50, 52);
    const TimeSpan day{864000000000};
    // `at` is an hour before `later`, so this span is minus one hour. Taking its ticks from the
    // day in the last entry below therefore gives 25 hours.
    const TimeSpan back = at - later;
    for (const TimeSpan span : {day, at - at, back, TimeSpan{day.ticks - back.ticks}})
        DebugTool::LogError("{}", FormatSpan(span));
}

}  // namespace tamsel
