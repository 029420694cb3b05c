/*
 * Turns the id of a firework kind into a timed series of rockets with their sounds. Two static
 * tables, filled from XML, must be loaded before a launch, since both launch methods look the kind
 * up there and only log an error when it is absent. RocketsOf then draws the rocket ids, and one
 * routine launches them with pauses between, either around a dog or all at a given point. Launched
 * nodes hang under tfParent and are tracked in fireWorkList, which is trimmed at each launch.
 */
#include "park/fireworks/FireworksMgr.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"

namespace tamsel {
namespace {

/// A dog further back than this sets its rockets off further back still.
constexpr float NearDepth = 120;
constexpr int DepthSpread = 300, OwnSpread = 50, WideSpread = 100, SentSpread = 150;
/// A firework of more rockets than this spreads them wider.
constexpr std::size_t FewRockets = 4;
constexpr float LeastPause = 0.2f, LongestPause = 1.5f;

// Reads a cell such as "3_5_5" as 3, 5, 5. Repeats are kept, so an id listed twice in `valid` is
// twice as likely to be drawn.
std::vector<int> RocketIds(const XmlRow& row, std::string_view name) {
    std::vector<int> ids;
    for (const std::string& id : CommonUtils::Split(row.Text(name), '_')) ids.push_back(CommonUtils::ParseInt(id));
    return ids;
}

}  // namespace

REGISTER_COMPONENT(FireworksMgr);
REGISTER_COMPONENT(FireWorkSoundConductor);

void FireworksMgr::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfParent);
    BIND_PROPERTIES(bind, fireWorksList, currentIndex);
}

void FireworksMgr::Awake() {
    instance = this;
}

void FireworksMgr::OnDestroy() {
    // A newer manager may already have taken the place; only the one still registered clears it.
    if (instance.Get() == this) instance = nullptr;
}

// The tables

void FireworksMgr::SetFireworkXml(std::string_view xml) {
    // Empty text leaves the table already loaded in force instead of wiping it.
    if (xml.empty()) return;
    fireWorkItemDic.clear();
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Children()) {
        auto rocket = New<FireWorkItem>();
        rocket->id = row.Int("id");
        rocket->name = row.Text("name");
        rocket->templateName = row.Text("templateName");
        fireWorkItemDic[rocket->id] = rocket;
    }
}

void FireworksMgr::SetFireworkEffectXml(std::string_view xml) {
    if (xml.empty()) return;
    fireWorkEffectItemDic.clear();
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Children()) {
        auto kind = New<FireWorkEffectItem>();
        kind->id = row.Int("id");
        kind->name = row.Text("name");
        kind->cost = row.Int("cost");
        kind->vip = row.Int("vip");
        kind->num = row.Int("num");
        kind->valid = RocketIds(row, "valid");
        kind->special = RocketIds(row, "special");
        fireWorkEffectItemDic[kind->id] = kind;
    }
}

Ptr<FireWorkEffectItem> FireworksMgr::GetFireWorkItem(int id) {
    return fireWorkEffectItemDic.Get(id);
}

Ptr<FireWorkItem> FireworksMgr::GetRocket(int id) {
    return fireWorkItemDic.Get(id);
}

// Where they go up

/// The park's camera looks along -z, so a dog near the front sets its rockets off further from the camera, where
/// they burst in the view.
float FireworksMgr::Depth(const Ref<Node>& pet) {
    const float z = pet ? pet->LocalPosition().z : 0;
    // A dog at z 200 with a draw of 250 launches at -50; one at exactly 120 keeps its own depth.
    return z > NearDepth ? z - static_cast<float>(Random::Range(1, DepthSpread)) : z;
}

Vec3 FireworksMgr::GetOnecePlayPositon(const Ref<Node>& pet, std::size_t rockets) const {
    const float z = Depth(pet);
    float x = (pet ? pet->LocalPosition().x : 0) + static_cast<float>(Random::Range(-OwnSpread, OwnSpread));
    // Large fireworks add a second offset to the first, reaching about 150 to either side instead
    // of 50.
    if (rockets > FewRockets) x += static_cast<float>(Random::Range(-WideSpread, WideSpread));
    return {x, Height, z};
}

Vec3 FireworksMgr::GetOtherPlayPositon(const Ref<Node>& pet) const {
    const float z = Depth(pet);
    const float x = (pet ? pet->LocalPosition().x : 0) + static_cast<float>(Random::Range(-SentSpread, SentSpread));
    return {x, Height, z};
}

// Firing

std::vector<int> FireworksMgr::RocketsOf(const FireWorkEffectItem& kind) {
    // With num 5, one special and some valid ids, the special is joined by four random picks,
    // repeats allowed. More specials than num all go up.
    std::vector<int> rockets = kind.special;
    const int wanted = std::max(kind.num, 0);
    while (!kind.valid.empty() && std::ssize(rockets) < wanted) rockets.push_back(Random::Pick(kind.valid));
    std::vector<int> shuffled;
    while (!rockets.empty()) {
        // Draws from what is left until nothing is, so specials do not always come first. The
        // index relies on Range leaving out its upper bound; otherwise it could reach end().
        const auto taken = rockets.begin() + Random::Range(0, static_cast<int>(rockets.size()));
        shuffled.push_back(*taken);
        rockets.erase(taken);
    }
    return shuffled;
}

void FireworksMgr::PlayFireWork(int id, const Ref<Node>& pet) {
    const Ptr<FireWorkEffectItem> kind = GetFireWorkItem(id);
    if (!kind) return DebugTool::LogError("firework index wrong! PlayFireWork id : {}", id);
    StartRoutine(RealPlayFireWorks(RocketsOf(*kind), pet, false, Vec3(0)));
}

void FireworksMgr::PlayCallBackFireWork(int id, Vec3 pos) {
    const Ptr<FireWorkEffectItem> kind = GetFireWorkItem(id);
    if (!kind) return DebugTool::LogError("firework index wrong! PlayFireWork id : {}", id);
    StartRoutine(RealPlayFireWorks(RocketsOf(*kind), nullptr, true, pos));
}

// The arguments are taken by value because the routine outlives the call that starts it; a
// reference to the drawn list would dangle after the first wait. The dog's place is read anew for
// each rocket.
Routine FireworksMgr::RealPlayFireWorks(std::vector<int> rockets, Ref<Node> pet, bool atPoint, Vec3 point) {
    for (const int rocket : rockets) {
        DebugTool::Log("RealPlayFireWorks id : {}", rocket);
        PlayOneFireWork(rocket, atPoint ? point : GetOnecePlayPositon(pet, rockets.size()));
        co_await Seconds(Random::Range(LeastPause, LongestPause));
    }
}

void FireworksMgr::PlayOneFireWork(int rocketId, Vec3 pos) {
    // A rocket that the scene has no template for does not go up.
    if (rocketId < 1 || rocketId > std::ssize(fireWorksList) || !tfParent) return;
    const Ref<Node> rocket = Instantiate(fireWorksList[rocketId - 1], tfParent);
    if (!rocket) return;
    currentFireWork = rocket;
    fireWorkList.push_back(rocket);
    // Runs after the new rocket is appended, so that one is last in the list and never among the
    // ten oldest removed.
    CheckAndClearFireWork();
    rocket->SetLocalPosition(pos);
    if (const auto sparks = rocket->GetComponent<ParticleSystem>()) {
        sparks->Stop();
        sparks->settings.loop = false;
        sparks->Play();
    }
    const Ref<FireWorkSoundConductor> sounds = FireWorkSoundConductor::i();
    // An index up to 3, the initial -1 included, asks for two sounds, 4 to 7 for four, and a
    // higher one launches silently.
    if (sounds && currentIndex <= 7) sounds->PlayFireWorkSound(currentIndex <= 3 ? 2 : 4);
}

void FireworksMgr::CheckAndClearFireWork() {
    // Nodes already gone are dropped first, so that only living rockets count towards the limit.
    std::erase_if(fireWorkList, [](const Ref<Node>& rocket) { return !rocket; });
    if (fireWorkList.size() < MostRockets) return;
    for (std::size_t index = 0; index < RocketsCleared; ++index) Destroy(fireWorkList[index]);
    fireWorkList.erase(fireWorkList.begin(), fireWorkList.begin() + RocketsCleared);
}

// Sounds

Routine FireWorkSoundConductor::PlaySound(int num) {
    const Ref<AudioFactory> audio = AudioFactory::i();
    co_await Seconds(1);
    if (audio) audio->PlaySound("Audio/Sound/Fireworks_Rise");
    --num;
    co_await Seconds(0.8f);
    if (audio) audio->PlaySound("Audio/Sound/Fireworks_explore");
    --num;
    if (num > 1) {
        co_await Seconds(0.1f);
        if (audio) audio->PlaySound("Audio/Sound/Fireworks_fensan");
        --num;
    }
    if (num >= 1) {
        co_await Seconds(1.5f);
        DebugTool::Log("PlaySound FIREWORK_SUB_EXPLORE !");
        if (audio) audio->PlaySound("Audio/Sound/Fireworks_subExplore");
    }
}

}  // namespace tamsel
