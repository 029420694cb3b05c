/*
 * Assembles a dog from skinned pieces of several source models on the skeleton of one template.
 * Start loads the pet tables and indexes the source pieces by part name and variant. GeneratePet
 * then spawns a target, gives it one renderer per part, fills each from the index with its bones
 * matched by name, and hands the model to SetPet for display. The tables must be loaded before a
 * pet is built or stepped to.
 */
#include "devscenes/DogAssembly.h"

#include <fmt/format.h>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/animation/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "game/Root.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace DogAssembly {

// Pet ids run from 1 to `count`: with 8 pets, 3 leads to 4 and 8 wraps to 1.
int NextPet(int id, int count) {
    return id + 1 > count ? 1 : id + 1;
}

int PreviousPet(int id, int count) {
    return id - 1 < 1 ? count : id - 1;
}

// Animations are counted from 0, unlike pets: with 5 of them the last is 4, and 4 wraps to 0.
int NextAnim(int id, int count) {
    return id + 1 > count - 1 ? 0 : id + 1;
}

// With 5 animations, 0 wraps back to 4.
int PreviousAnim(int id, int count) {
    return id - 1 < 0 ? count - 1 : id - 1;
}

std::string CurrentPetText(const PetTypeData& type) {
    return fmt::format("当前狗: {} {}", type.m_nID, type.m_strRealName);
}

// One letter covers each group of parts: the foot's variant is shown for arm, leg and foot
// together.
std::string DescriptionText(const PetTypeData& type, const PetPartData& parts) {
    using enum PetPartType;
    const auto letter = [&](PetPartType part) { return parts.GetModelTypeStrByPart(part); };
    return fmt::format(
        "ID: {}\nName: {}\nReal: {}\neye_ball_lid {}\near {}\ntongue_head {}\nchest_bottom {}\narm_leg_foot {}\ntail "
        "{}",
        type.m_nID, type.m_strName, type.m_strRealName, letter(eye), letter(ear), letter(tongue), letter(chest),
        letter(foot), letter(tail));
}

std::vector<Ref<SkinnedMeshRenderer>> Pieces(const Node& model) {
    return model.GetComponentsInChildren<SkinnedMeshRenderer>(Search::All);
}

std::vector<Ref<Node>> ActiveNodes(const Node& root) {
    std::vector<Ref<Node>> nodes;
    root.ForEachNode(Search::Active, [&](Node& node) { nodes.emplace_back(node); });
    return nodes;
}

// Puts the piece's mesh on another skeleton by swapping each of its bones for the node of the same
// name in `nodes`; the first match wins. Materials are not touched, so the caller sets them.
void ChangePart(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& piece, const std::vector<Ref<Node>>& nodes) {
    std::vector<Ref<Node>> bones;
    bones.reserve(piece.Bones().size());
    for (const Ref<Node>& bone : piece.Bones()) {
        const auto namesake = std::ranges::find_if(
            nodes, [&](const Ref<Node>& node) { return bone && node && node->Name() == bone->Name(); });
        // A mesh refers to its bones by position, so a bone without a namesake must still take a
        // slot. If the second of three is not found, the list is first, null, third; leaving it
        // out would shift the third.
        bones.push_back(namesake != nodes.end() ? *namesake : nullptr);
    }
    target.SetMesh(piece.GetMesh());
    target.SetBones(std::move(bones));
}

void LoadGameTables() {
    Root::LoadTables();
}

// Throws when the model is missing, so callers can use the result unchecked. The local pose is
// kept, which places the model relative to its new parent.
Ref<Node> Spawn(const std::string& path, const std::string& name, Ref<Node> parent) {
    const Ref<Node> node = EngineTools::GetResources<Node>(path);
    if (!node) throw Error("there is no model {}", path);
    node->SetName(name);
    if (parent) node->SetParent(parent, Keep::LocalPose);
    return node;
}

Ref<SkinnedMeshRenderer> AddPart(Node& parent, const std::string& name) {
    return Node::Create(name, parent)->AddComponent<SkinnedMeshRenderer>();
}

}  // namespace DogAssembly

// What both assemblers share.

void DogBench::Bind(Binder& bind) {
    // The labels may be absent from a scene, which is why SetPet tests them.
    BIND_OPTIONAL_FIELDS(bind, m_lblCurr, m_lblDes);
    BIND_HANDLERS(bind, TurnLeft, TurnRight, ClickPre, ClickNext);
}

void DogBench::LoadPetTables() {
    PetTypeCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetTypeCfgMgr::XML_PATH));
    PetPartCfgMgr::i().SetXml(EngineTools::GetResources<std::string>(PetPartCfgMgr::XML_PATH));
}

void DogBench::Update() {
    // Turns by a fixed step per update, not scaled by time; the sign of the state gives the
    // direction.
    if (m_nRotState != 0 && tfPet) tfPet->Rotate({0, static_cast<float>(m_nRotState), 0});
}

void DogBench::ClickPre() {
    m_nPetId = DogAssembly::PreviousPet(m_nPetId, PetTypeCfgMgr::i().mTotalTypeCount());
    ShowPet();
}

void DogBench::ClickNext() {
    m_nPetId = DogAssembly::NextPet(m_nPetId, PetTypeCfgMgr::i().mTotalTypeCount());
    ShowPet();
}

// Replaces the dog on show. Passing the current model again does not destroy it. The model is
// taken over before the table lookup, so an id without records still changes the dog but leaves
// the labels as they were.
void DogBench::SetPet(Ref<Node> model) {
    if (tfPet && tfPet != model) Destroy(tfPet);
    tfPet = std::move(model);
    const Ptr<PetTypeData> type = PetTypeCfgMgr::i().GetDataById(m_nPetId);
    const Ptr<PetPartData> parts = PetPartCfgMgr::i().GetDataById(m_nPetId);
    if (!type || !parts) return;
    if (m_lblCurr) m_lblCurr->SetText(DogAssembly::CurrentPetText(*type));
    if (m_lblDes) m_lblDes->SetText(DogAssembly::DescriptionText(*type, *parts));
}

// `petId` must have a record in both tables, since both are used unchecked. The model carries a
// working name until its skin node is found, then one made from the type's id and name.
DogBench::Target DogBench::NewTarget(int petId, const char* templatePath) {
    Target target{PetTypeCfgMgr::i().GetDataById(petId), PetPartCfgMgr::i().GetDataById(petId), nullptr, nullptr};
    DebugTool::Log("{}\n{}", target.type->Log(), target.parts->Log());
    target.model = DogAssembly::Spawn(templatePath, "target", GetNode());
    target.skin = target.model->Find("skin");
    if (!target.skin) throw Error("{} has no skin", templatePath);
    target.model->SetName(fmt::format("{}_{}", target.type->m_strID(), target.type->m_strName));
    return target;
}

// Null, after a log entry, when no source offers that variant; the caller must test for it.
Ref<SkinnedMeshRenderer> DogBench::SourcePiece(const Target& target, const DogAssembly::Part& part) {
    const std::string variant = target.parts->GetModelTypeStrByPart(part.type);
    const Ref<SkinnedMeshRenderer> piece = data[part.name][variant];
    if (!piece) DebugTool::LogError("[{}] no {} {}", GetNode().Name(), part.name, variant);
    return piece;
}

// Three sources.

REGISTER_COMPONENT(GenerateDogScript);

void GenerateDogScript::Bind(Binder& bind) {
    DogBench::Bind(bind);
    BIND_FIELDS(bind, sourceA, sourceB, sourceC);
}

void GenerateDogScript::Start() {
    LoadPetTables();
    // Each source stands for one variant letter, and a piece's node name serves as the part name.
    // Renaming a node in a source model therefore hides that piece from SourcePiece.
    for (const auto& [source, key] : {std::pair{sourceA, "A"}, {sourceB, "B"}, {sourceC, "C"}})
        for (const Ref<SkinnedMeshRenderer>& piece : DogAssembly::Pieces(*source))
            data[piece->GetNode().Name()][key] = piece;
}

void GenerateDogScript::GeneratePet(int petId) {
    const Target target = NewTarget(petId, _targetTemplatePath);
    std::vector<std::pair<DogAssembly::Part, Ref<SkinnedMeshRenderer>>> targetSmr;
    // Arm and leg get no renderer of their own.
    for (const DogAssembly::Part& part : DogAssembly::Parts)
        if (part.type != PetPartType::arm && part.type != PetPartType::leg)
            targetSmr.emplace_back(part, DogAssembly::AddPart(*target.skin, part.name));
    // Gathered once for all parts. Only active nodes are listed, so an inactive bone of the
    // template counts as not found.
    const std::vector<Ref<Node>> nodes = DogAssembly::ActiveNodes(*target.model);
    for (const auto& [part, renderer] : targetSmr) {
        const Ref<SkinnedMeshRenderer> piece = SourcePiece(target, part);
        // The part's renderer stays on the model without a mesh, and the other parts are still
        // built.
        if (!piece) continue;
        DogAssembly::ChangePart(*renderer, *piece, nodes);
        renderer->SetMaterials(piece->SharedMaterials());
    }
    SetPet(target.model);
    // A template without an Animation component is simply shown still.
    if (const auto animation = target.model->GetComponent<Animation>()) animation->Play("zoulu_zou");
}

}  // namespace tamsel
