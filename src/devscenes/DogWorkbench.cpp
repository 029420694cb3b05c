// The nine-variant assembler, the line of breeds and the skin test.
#include <fmt/format.h>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "devscenes/DogAssembly.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "game/tool/SceneTools.h"
#include "pet/Pet.h"
#include "pet/look/PetSkin.h"
#include "petai/scene/AICfgMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetGrowMgr.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace {

// One key for each variant. The range test 'A' to 'I' in Register covers the same nine letters, so
// the two have to change together.
constexpr char Letters[] = "ABCDEFGHI";
constexpr char BodyMaterials[] = "Fbx/Dog_new/Materials/body/", EyeMaterials[] = "Fbx/Dog_new/Materials/eyeball/",
               FurMaterials[] = "Fbx/Dog_new/Materials/fur/";
constexpr char IdleClip[] = "dz_idle";
// Ends in a slash because UpdataAnim appends a name from FaceBones to it and looks the result up
// from the model's root.
constexpr char HeadPath[] = "Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/Bip001_Neck/Bip001_Head/";

// The part names under which Register files the fur pieces. BindFur looks a piece up as
// data[name][name], so a piece named in FurOf but absent here is reported as missing, even if the
// source model has it.
constexpr std::array FurNames = {
    "earD_tibetanMastiff_fur", "headA_teddy_fur",      "headC_schnauzer_fur",   "headD_tibetanMastiff_fur",
    "headG_borderCollie_fur",  "earH_bichonFrise_fur", "headA_bichonFrise_fur", "headA_bichonFrise_fur_01",
    "bichonFrise_fur",         "bichonFrise_fur_01",   "bichonFrise_fur_02",    "bichonFrise_fur_03",
    "bichonFrise_fur_04",      "bichonFrise_fur_05",   "bichonFrise_fur_06",    "bichonFrise_fur_07",
    "xishi_ear_fur",           "xishi_head_fur",       "xishi_mouth_fur"};

constexpr std::array FaceBones = {"Bip001_bizi",  "Bip001_ear",   "Bip001_eye",  "Bip001_HeadNub",
                                  "Bip001_xiaba", "Bip001_yanpi", "L_mei_mao",   "L_mei_mao 1",
                                  "L_zui_jiao",   "R_mei_mao",    "R_mei_mao 1", "R_zui_jiao"};
// UpdataAnim takes the next entry on each call, modulo the size. With one entry the index is 0
// every time.
constexpr std::array FaceAnims = {"f_daze"};

/// The fur pieces of a breed, with the material that each set takes.
struct FurSet {
    std::vector<std::string> pieces;
    std::string material;
};

// Breeds can share pieces and differ in material: 7 and 18 use the same two mastiff pieces, 6 and
// 24 the same collie head. A breed without a case gets an empty list, and BindFur then adds
// nothing.
std::vector<FurSet> FurOf(int petType) {
    switch (petType) {
        case 6: return {{{"headG_borderCollie_fur"}, "6_borderCollie_fur"}};
        case 7: return {{{"earD_tibetanMastiff_fur", "headD_tibetanMastiff_fur"}, "7_greatPyrenees_fur"}};
        case 13: return {{{"headC_schnauzer_fur"}, "13_schnauzer_fur"}};
        // Two sets, because the two groups of pieces take different materials; BindFur loads one
        // material for each set.
        case 14:
            return {{{"bichonFrise_fur", "headA_bichonFrise_fur"}, "14_bichonFrise_fur"},
                    {{"bichonFrise_fur_01", "bichonFrise_fur_02", "bichonFrise_fur_03", "bichonFrise_fur_04",
                      "bichonFrise_fur_05", "bichonFrise_fur_06", "bichonFrise_fur_07", "headA_bichonFrise_fur_01",
                      "earH_bichonFrise_fur"},
                     "14_bichonFrise_fur_alpha"}};
        case 16:
        case 26:
        case 28: return {{{"headA_teddy_fur"}, "16_teddy_fur"}};
        case 18: return {{{"earD_tibetanMastiff_fur", "headD_tibetanMastiff_fur"}, "18_tibetanMastiff_fur"}};
        case 24: return {{{"headG_borderCollie_fur"}, "24_borderCollieBlack_fur"}};
        case 25: return {{{"xishi_ear_fur", "xishi_head_fur", "xishi_mouth_fur"}, "25_shihTzu_fur"}};
        default: return {};
    }
}

// A missing material is logged and returned as null, so the part is still bound and the rest of
// the dog is still built.
Ptr<Material> LoadMaterial(const std::string& path) {
    const Ptr<Material> material = EngineTools::GetResources<Material>(path);
    if (!material) DebugTool::LogError("[GenerateDogScript2] there is no material {}", path);
    return material;
}

/// Binds a part as this bench shows every part: with one material and four bones to a vertex.
void BindPart(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& piece, const std::vector<Ref<Node>>& nodes,
              const Ptr<Material>& material) {
    DogAssembly::ChangePart(target, piece, nodes);
    target.SetMaterial(material);
    target.SetQuality(SkinnedMeshRenderer::SkinQuality::Bones4);
}

// Throws when the part already holds the key. A source with both "tail" and "tailA" fails this
// way: the plain name is filed under all nine letters, A among them.
void Enter(DogAssembly::SourceRegistry& registry, const std::string& part, const std::string& key,
           const Ref<SkinnedMeshRenderer>& piece) {
    auto& variants = registry[part];
    if (!variants.emplace(key, piece).second) throw Error("the piece {} {} is there twice", part, key);
}

}  // namespace

REGISTER_COMPONENT(GenerateDogScript2);
REGISTER_COMPONENT(GenerateDogScript3);
REGISTER_COMPONENT(PetSkinTest);

void GenerateDogScript2::Bind(Binder& bind) {
    DogBench::Bind(bind);
    BIND_PROPERTIES(bind, bGenerateMode);
    BIND_OPTIONAL_FIELDS(bind, m_lblCurrAnim);
    BIND_HANDLERS(bind, ClickPreAnim, ClickNextAnim, ClickReplay, ClickInverse, ClickMode);
}

// The last character decides first: "headC" becomes part "head", key "C". Otherwise a name
// containing "fur" goes under every fur name, with its own full name as the key. What remains has
// no variants of its own and is shared by all nine letters.
void GenerateDogScript2::Register(DogAssembly::SourceRegistry& registry, const Node& source) {
    for (const Ref<SkinnedMeshRenderer>& piece : DogAssembly::Pieces(source)) {
        const std::string& name = piece->GetNode().Name();
        const char last = name.empty() ? '\0' : name.back();
        if (last >= 'A' && last <= 'I') {
            Enter(registry, name.substr(0, name.size() - 1), std::string(1, last), piece);
        } else if (name.find("fur") != std::string::npos) {
            // The key is the piece's own name, so several fur pieces can sit under one part name
            // without clashing in Enter.
            for (const char* fur : FurNames) Enter(registry, fur, name, piece);
        } else {
            // The string_view ends before the array's terminating null; a loop over the array
            // itself would also file the piece under a tenth key.
            for (const char letter : std::string_view(Letters)) Enter(registry, name, std::string(1, letter), piece);
        }
    }
}

void GenerateDogScript2::Start() {
    sourceABC = DogAssembly::Spawn(_sourceTemplatePath, "source", GetNode());
    // The source only lends its meshes and stays hidden. Register still finds its pieces, since
    // Pieces includes hidden ones.
    sourceABC->SetActive(false);
    LoadPetTables();
    AIAnimCfgMgr::i().Init();
    Register(data, *sourceABC);
}

void GenerateDogScript2::ShowPet() {
    if (bGenerateMode) return GeneratePet(m_nPetId);
    ChangePet(m_nPetId);
}

void GenerateDogScript2::ClickMode() {
    bGenerateMode = !bGenerateMode;
    // m_nPetId is 0 until a breed has been chosen, and breeds count from 1, so before that the
    // click only switches the mode.
    if (m_nPetId > 0) ShowPet();
}

// Adds an empty renderer for each part, collects the nodes, then fills the renderers from the
// source. A part whose source piece is missing keeps its empty renderer, and the others are bound
// as usual.
void GenerateDogScript2::GeneratePet(int petId) {
    const Target target = NewTarget(petId, _targetTemplatePath);
    std::map<std::string, Ref<SkinnedMeshRenderer>> targetSmr;
    for (const auto& [name, type] : DogAssembly::Parts)
        targetSmr[name] = DogAssembly::AddPart(type == PetPartType::eyeball ? *target.model : *target.skin, name);
    // Collected once and used for all the parts and the fur, which find their bones in it by name.
    // It has to come from this new model, or the skin would follow another skeleton.
    const std::vector<Ref<Node>> nodes = DogAssembly::ActiveNodes(*target.model);

    const Ptr<Material> body = LoadMaterial(BodyMaterials + target.type->mTemplateName());
    const Ptr<Material> eyes = LoadMaterial(EyeMaterials + target.parts->eyeball);
    for (const DogAssembly::Part& part : DogAssembly::Parts) {
        const Ref<SkinnedMeshRenderer> piece = SourcePiece(target, part);
        if (!piece) continue;
        BindPart(*targetSmr[part.name], *piece, nodes, part.type == PetPartType::eyeball ? eyes : body);
        DebugTool::Log("{}, {}", part.name, target.parts->GetModelTypeStrByPart(part.type));
    }
    BindFur(petId, nodes, *target.skin);
    LayerTool::SetTag(target.model, "dog");
    // Comes last: it destroys the model shown before, which therefore stays until the new one is
    // complete.
    SetPet(target.model);
}

void GenerateDogScript2::BindFur(int petId, const std::vector<Ref<Node>>& nodes, Node& skin) {
    for (const FurSet& set : FurOf(petId)) {
        const Ptr<Material> material = LoadMaterial(FurMaterials + set.material);
        for (const std::string& name : set.pieces) {
            // The subscript on a map adds an empty entry for an unknown name, so an absent piece
            // shows up here as null and not as an exception.
            const Ref<SkinnedMeshRenderer> piece = data[name][name];
            if (!piece) {
                DebugTool::LogError("[GenerateDogScript2] no fur {}", name);
                continue;
            }
            BindPart(*DogAssembly::AddPart(skin, name), *piece, nodes, material);
        }
    }
}

// Takes the dog from the game's own factory and not from the source pieces. If the factory gives
// none, the model already shown stays in place.
void GenerateDogScript2::ChangePet(int petId) {
    const Ref<Node> model = PetFactory::GeneratePetByType(petId, GetNode(), false);
    if (!model) return;
    model->SetName("target");
    SetPet(model);
    // Turns clip 0 into clip 1, so a change of breed starts at clip 1 or later. The click handlers
    // can still reach 0 by wrapping round.
    if (m_nAnimId == 0) m_nAnimId = 1;
    UpdataAnim(m_nAnimId, 1);
}

void GenerateDogScript2::ClickPreAnim() {
    m_nAnimId = DogAssembly::PreviousAnim(m_nAnimId, AIAnimCfgMgr::i().mTotalAnimCount());
    UpdataAnim(m_nAnimId, 1);
}

void GenerateDogScript2::ClickNextAnim() {
    m_nAnimId = DogAssembly::NextAnim(m_nAnimId, AIAnimCfgMgr::i().mTotalAnimCount());
    UpdataAnim(m_nAnimId, 1);
}

// Sets the label even when no model is shown. With a model it starts the clip, lays the face clip
// over it and starts the wait that leads back to idle. An id without a row changes nothing.
void GenerateDogScript2::UpdataAnim(int animId, int dir) {
    const AIAnimProp* row = AIAnimCfgMgr::i().GetDataById(animId);
    if (!row) return;
    if (m_lblCurrAnim) m_lblCurrAnim->SetText(fmt::format("当前动作: {} {}", row->mId, row->mName));
    if (!tfPet) return;
    Play(row->mName, dir, 0.2f);

    const auto animation = tfPet->GetComponentInChildren<Animation>();
    AnimationState* face = animation ? animation->State(FaceAnims[++idx % FaceAnims.size()]) : nullptr;
    if (face) {
        // Above layer 1, where Play puts the body clip, so the two run together.
        face->layer = 10;
        face->wrap = WrapMode::Loop;
        face->SetEnabled(true);
        face->SetWeight(1);
        // The state outlives this call, so the old mask is cleared before the bones are added
        // again. A bone that this model lacks is skipped.
        face->ClearMask();
        for (const char* bone : FaceBones)
            if (const Ref<Node> node = tfPet->Find(std::string(HeadPath) + bone)) face->AddMask(node);
    }
    AnimationState* clip = animation ? animation->State(row->mName) : nullptr;
    // The wait is the clip's full length, which fits the speed of 1 or -1 that Play sets.
    if (clip) StartRoutine(FallBackToIdle(clip->Length(), dir));
}

// Logs and leaves when there is no model, no animation or no such clip.
void GenerateDogScript2::Play(const std::string& name, int dir, float fade) {
    const auto animation = tfPet ? tfPet->GetComponentInChildren<Animation>() : nullptr;
    AnimationState* clip = animation ? animation->State(name) : nullptr;
    if (!clip) return DebugTool::LogError("[GenerateDogScript2] the model has no clip {}", name);
    // A clip that stands at the end it is heading for would have nothing left to play, so it is
    // moved to the other end. With a length of 2 seconds, time 0 and dir -1, it starts at 2 and
    // runs down to 0. From any other point the time is left as it is.
    if (dir > 0 && clip->time >= clip->Length()) clip->time = 0;
    if (dir < 0 && clip->time <= 0) clip->time = clip->Length();
    clip->speed = static_cast<float>(dir);
    clip->SetWeight(1);
    clip->layer = 1;
    animation->CrossFade(name, fade);
}

// The idle clip runs in the same direction as the clip before it and is faded in over a second,
// against 0.2 for a chosen clip.
Routine GenerateDogScript2::FallBackToIdle(float seconds, int dir) {
    co_await Seconds(seconds);
    Play(IdleClip, dir, 1);
}

// The line of breeds.

void GenerateDogScript3::Awake() {
    PetTypeCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetTypeCfgMgr::XML_PATH));
    PetPartCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetPartCfgMgr::XML_PATH));
    PetGrowMgr::i().SetXml(EngineTools::GetResources<std::string>(PetGrowMgr::XML_PATH));
    DogAssembly::LoadGameTables();
}

// The row runs towards negative x: breed 1 stands at 540, breed 10 at 540 - 60 * 9 = 0 and breed
// 21 at -660. A breed that the factory can't build leaves a gap, since the position follows from
// the number.
void GenerateDogScript3::Start() {
    constexpr int Breeds = 21, FirstX = 540, Step = 60;
    for (int type = 1; type <= Breeds; ++type) {
        const auto pet = New<PetData>();
        pet->userId = 100;
        pet->m_nPetId = 222;
        // Drawn afresh for each dog, so the sizes in the row differ from run to run.
        pet->FbxScale = Random::Range(0.6f, 1.5f);
        pet->SetPetType(type);
        // Healthy and content, so that no bubble hides the dogs. The needs have no room until a level gives them some.
        pet->SetLevel(1);
        pet->FillCareValues();
        const Ref<Node> model = PetFactory::GeneratePetByData(pet, nullptr, 1, true, true);
        if (!model) continue;
        model->SetParent(GetNode(), Keep::LocalPose);
        model->SetName(PetTypeCfgMgr::i().GetDataById(type)->mTemplateName());
        // Set after SetParent, because the position counts from this node.
        model->SetLocalPosition({static_cast<float>(FirstX - Step * (type - 1)), 0, 0});
        if (const auto animation = model->GetComponentInChildren<Animation>()) animation->Play("zl_idle");
    }
}

// The skin test.

void PetSkinTest::Bind(Binder& bind) {
    BIND_FIELDS(bind, root);
    BIND_PROPERTIES(bind, mainTex, blendTex, eyeTex, alphas);
    BIND_HANDLERS(bind, OnTestSkin);
}

void PetSkinTest::OnTestSkin() {
    // An empty list yields an empty name, so nothing is ever drawn from an empty list.
    const auto pick = [](const std::vector<std::string>& names) {
        return names.empty() ? std::string() : Random::Pick(names);
    };
    const std::string main = pick(mainTex);
    blendTex = mainTex;
    const std::string blend = pick(blendTex);
    const std::string eye = pick(eyeTex);
    const Ref<PetSkin> skin = GetNode().GetOrAddComponent<PetSkin>();
    // The alphas are not drawn: all of them go in as one string, so "a" and "b" become "a_b".
    skin->TestInit(main, blend, fmt::format("{}", fmt::join(alphas, "_")), eye);
    DebugTool::Log("OnTestSkin Start");
    // Without both materials the model keeps the ones it has, so it never ends up half changed.
    if (!skin->eyeMat || !skin->skinMat) return;
    // Looks at direct children only. A child without a skinned renderer is passed over, and
    // "eyeball" anywhere in the name selects the eye material.
    for (const Ref<Node>& child : root->Children()) {
        const auto renderer = child->GetComponent<SkinnedMeshRenderer>();
        if (!renderer) continue;
        renderer->SetMaterial(child->Name().find("eyeball") != std::string::npos ? skin->eyeMat : skin->skinMat);
    }
}

}  // namespace tamsel
