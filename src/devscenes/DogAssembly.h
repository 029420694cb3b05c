// The pet model workbench: dogs put together from their body parts, stepped through breed by breed and clip by clip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/WidgetTypes.h"
#include "world/pet/PetPartCfgMgr.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace tamsel {

struct PetTypeData;

namespace DogAssembly {

/// A body part, and the part type whose column of the part table gives its variant.
struct Part {
    const char* name;
    PetPartType type;
};
/// Every body part, in the order in which the assemblers bind them.
inline constexpr std::array<Part, 12> Parts = {{{"eye", PetPartType::eye},
                                                {"eyeball", PetPartType::eyeball},
                                                {"eyelid", PetPartType::eyelid},
                                                {"ear", PetPartType::ear},
                                                {"tongue", PetPartType::tongue},
                                                {"head", PetPartType::head},
                                                {"chest", PetPartType::chest},
                                                {"bottom", PetPartType::bottom},
                                                {"arm", PetPartType::arm},
                                                {"leg", PetPartType::leg},
                                                {"foot", PetPartType::foot},
                                                {"tail", PetPartType::tail}}};

/// Part name, then variant key, then the piece of a source model.
using SourceRegistry = std::map<std::string, std::map<std::string, Ref<SkinnedMeshRenderer>>>;

/// The next and the previous breed, wrapping round within 1..count.
int NextPet(int id, int count);
int PreviousPet(int id, int count);
/// The next and the previous clip, wrapping round within 0..count-1.
int NextAnim(int id, int count);
int PreviousAnim(int id, int count);

/// "当前狗: 1 Shiba Inu", and the nine lines that list its parts.
std::string CurrentPetText(const PetTypeData& type);
std::string DescriptionText(const PetTypeData& type, const PetPartData& parts);

/// The skinned pieces under a model, hidden ones included.
std::vector<Ref<SkinnedMeshRenderer>> Pieces(const Node& model);
/// The active nodes of a tree, the root first.
std::vector<Ref<Node>> ActiveNodes(const Node& root);

/// Gives `target` the piece's mesh, bound to the namesakes of its bones among `nodes`. A bone that has no namesake
/// keeps its slot empty, so that the others still meet their own bind poses.
void ChangePart(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& piece, const std::vector<Ref<Node>>& nodes);

/// Every table of the game: a dog of the game reads its behaviour from them.
void LoadGameTables();

/// A fresh copy of a template or model, named.
Ref<Node> Spawn(const std::string& path, const std::string& name, Ref<Node> parent);
/// An empty skinned piece under `parent`.
Ref<SkinnedMeshRenderer> AddPart(Node& parent, const std::string& name);

}  // namespace DogAssembly

/// Shared by both assemblers: the labels, the turning and the breed being shown.
class DogBench : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void Update() override;
    void OnPressLeft() { m_nRotState = 1; }
    void OnPressRight() { m_nRotState = -1; }
    void OnRelease() { m_nRotState = 0; }
    /// A turning button held down, or let go.
    void TurnLeft(bool down) { down ? OnPressLeft() : OnRelease(); }
    void TurnRight(bool down) { down ? OnPressRight() : OnRelease(); }
    void ClickPre();
    void ClickNext();
    /// Builds or shows the breed m_nPetId.
    virtual void ShowPet() = 0;
    /// Replaces the model shown, destroying the one before.
    void SetPet(Ref<Node> model);
    /// A fresh copy of a target model, named after the breed, whose rows it logs; its child "skin" takes the parts.
    struct Target {
        Ptr<PetTypeData> type;
        Ptr<PetPartData> parts;
        Ref<Node> model, skin;
    };
    Target NewTarget(int petId, const char* templatePath);
    /// The source piece of a part in the breed's variant; its absence is logged.
    Ref<SkinnedMeshRenderer> SourcePiece(const Target& target, const DogAssembly::Part& part);
    static void LoadPetTables();

    Ref<Label> m_lblCurr, m_lblDes;
    int m_nRotState = 0, m_nPetId = 0;
    Ref<Node> tfPet;
    DogAssembly::SourceRegistry data;
};

/// Three source models, A, B and C, of which each part takes the variant that the breed's row names.
class GenerateDogScript final : public DogBench {
public:
    static constexpr char _targetTemplatePath[] = "Fbx/Dog_new/Template/target";
    void Bind(Binder& bind) override;
    /// Builds the breed and plays the walk.
    void GeneratePet(int petId);

private:
    void Start() override;
    void ShowPet() override { GeneratePet(m_nPetId); }

    Ref<Node> sourceA, sourceB, sourceC;
};

/// One source model with nine variants of every part and the breeds' fur; or the finished dog of the game.
class GenerateDogScript2 final : public DogBench {
public:
    static constexpr char _targetTemplatePath[] = "Fbx/Dog_new/Template/target2_new";
    static constexpr char _sourceTemplatePath[] = "Fbx/Dog_new/FBX/dog_skin";

    void Bind(Binder& bind) override;
    void GeneratePet(int petId);
    void ChangePet(int petId);
    /// Plays a clip of the table forwards (1) or backwards (-1), with the face over it, then falls back to sitting.
    void UpdataAnim(int animId, int dir);
    /// Registers the pieces of a source model by their names.
    static void Register(DogAssembly::SourceRegistry& registry, const Node& source);

    bool bGenerateMode = true;

private:
    void Start() override;
    void ShowPet() override;
    void ClickPreAnim();
    void ClickNextAnim();
    void ClickReplay() { UpdataAnim(m_nAnimId, 1); }
    void ClickInverse() { UpdataAnim(m_nAnimId, -1); }
    void ClickMode();
    void Play(const std::string& clip, int dir, float fade);
    Routine FallBackToIdle(float seconds, int dir);
    void BindFur(int petId, const std::vector<Ref<Node>>& nodes, Node& skin);

    Ref<Node> sourceABC;
    Ref<Label> m_lblCurrAnim;
    int m_nAnimId = 0, idx = 0;
};

/// The breeds 1 to 21 in a row, each as the game builds it from a record.
class GenerateDogScript3 final : public Component {
private:
    void Awake() override;
    void Start() override;
};

/// Puts a skin drawn by chance on a model's parts.
class PetSkinTest final : public Component {
public:
    void Bind(Binder& bind) override;
    void OnTestSkin();

private:
    Ref<Node> root;
    std::vector<std::string> mainTex, blendTex, eyeTex, alphas;
};

}  // namespace tamsel
