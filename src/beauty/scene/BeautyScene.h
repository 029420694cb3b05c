// The contest street: the entries' dogs stand in a row by number, five to a platform, and the player walks the own
// dog along it by holding a finger beside the middle of the screen. Where the dog and the three platforms stand and
// what each platform holds are the walk's (`BeautyMgr::walk`, beauty/ContestWalk.h); the scene moves the walk while
// the finger is held, and draws the dog, the camera, the platforms and the entries' dogs where it says.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "beauty/ContestWalk.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/BaseCam.h"

namespace tamsel {

class BeautyData;
class BeautyFG;
class NBeautyUnit;
class NNPetAI;

/// The contest street's camera, with the contest's music.
class BeautyCamera final : public BaseCam {
private:
    void Start() override;
};

class BeautyScene final : public Component {
public:
    static constexpr float PLATFORM_INTERVAL = ContestWalk::PLATFORM_INTERVAL;
    static constexpr float BEAUTY_PETS_INTERVAL = ContestWalk::BEAUTY_PETS_INTERVAL;
    static constexpr Vec3 beautyPetStartPos{ContestWalk::FirstX, 70, -320};
    static constexpr float ContestantScale = 2.6f, MyPetScale = 1.3f;
    static constexpr Vec3 MyPetPosition{400, 0, -20}, MyPetEuler{0, -90, 0};
    static constexpr char MyPetName[] = "Beauty_Pet";
    static constexpr float RowEnd = ContestWalk::RowEnd;

    static Ref<BeautyScene> i() { return instance; }

    void Bind(Binder& bind) override;

    /// Opens the contest street, unless it is shown.
    static void OpenScene();
    /// Tears it down.
    static void GC();

    /// The x of a number under the dogs' parents.
    static float PetX(int no) { return ContestWalk::PetX(no); }

    /// The walk stands at the number, and the street is drawn there.
    void SetStart(int no);
    /// Draws the dog, the camera and the platforms where the walk has them, and what each platform holds.
    void UpdateZone();
    /// Draws the platform at that index of the row and what it holds.
    void UpdateUnit(int index);
    void CreatBeautyPet(int no, const Ptr<BeautyData>& record);
    void SetPetActive(int no);
    void SetPetInactive(int no);
    /// A step of the walk by `s`, which the scene then draws.
    void DoMoveCurrPet(float s);
    /// Whether any floor of the contest is that node.
    bool IsFloor(const Node& node) const;
    /// How many entries' dogs have been made in this visit.
    int PetCount() const { return static_cast<int>(beautyPetsDic.size()); }

    Ref<BeautyCamera> mainCamera;
    std::vector<Ref<NBeautyUnit>> beautyUnitList;
    Ref<Node> tfMove, tfBeautyPets;
    Ref<Node> tempFloor1, tempFloor2, tempFloor3;
    Ref<BeautyFG> m_BeautyFG;
    Ref<NNPetAI> m_curAI;
    Ref<Node> m_curPet;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GenerateMyPet();
    /// The dog and the camera where the walk has the dog.
    void PlaceMyPet();
    /// The walk's platforms in its order, each where it stands.
    void PlacePlatforms();
    /// After a step: the platforms in their order, the dog, and the entry in front of it.
    void DrawStep();
    /// The platform that went round, with what it holds now.
    void DrawMovedPlatform(int index);

    /// The three platforms in the scene's own order, which the walk's `Platform::unit` names.
    std::vector<Ref<NBeautyUnit>> units;
    std::map<int, Ref<Node>> beautyPetsDic;

    static inline Ref<BeautyScene> instance;
};

}  // namespace tamsel
