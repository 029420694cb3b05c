// The contest street: the entries' dogs stand in a row by number, five to a platform, and the player walks the own
// dog along it by holding a finger beside the middle of the screen. The dog and the camera move; three platforms
// take turns ahead of the walk, filled by number from where they stand.
//
// Number n stands at x = 400 - 200 (n - 1) under `tfMove` and `tfBeautyPets`, whose frame runs opposite to the
// platforms': a platform at x = 1000 k holds the numbers 5 k + 1 to 5 k + 5.
#pragma once

#include <array>
#include <map>
#include <vector>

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
    static constexpr float PLATFORM_INTERVAL = 1000;
    static constexpr float BEAUTY_PETS_INTERVAL = 200;
    static constexpr Vec3 beautyPetStartPos{400, 70, -320};
    static constexpr float ContestantScale = 2.6f, MyPetScale = 1.3f;
    static constexpr Vec3 MyPetPosition{400, 0, -20}, MyPetEuler{0, -90, 0};
    static constexpr char MyPetName[] = "Beauty_Pet";
    /// A platform is moved ahead once the dog is this far from it.
    static constexpr float RecycleDistance = 1.5f * PLATFORM_INTERVAL;
    /// The row ends this far before the centre of a platform without entries.
    static constexpr float RowEnd = 100;

    static Ref<BeautyScene> i() { return instance; }

    void Bind(Binder& bind) override;

    /// Opens the contest street, unless it is shown.
    static void OpenScene();
    /// Tears it down.
    static void GC();

    /// The x of a number under the dogs' parents.
    static float PetX(int no) { return beautyPetStartPos.x - BEAUTY_PETS_INTERVAL * static_cast<float>(no - 1); }

    void SetStart(int no);
    void UpdateZone();
    void UpdateUnit(int index);
    void CreatBeautyPet(int no, const Ptr<BeautyData>& record);
    void SetPetActive(int no);
    void SetPetInactive(int no);
    /// Moves the dog and the camera by `s`, and the platforms after them.
    void DoMoveCurrPet(float s);
    void DoMovePlatForm(float s);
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
    void CheckIfCanMove();
    /// The numbers that a platform holds, from its x.
    static std::array<int, 5> NumbersAt(float x);

    std::map<int, Ref<Node>> beautyPetsDic;
    std::map<int, int> beautyUserIdDic;

    static inline Ref<BeautyScene> instance;
};

}  // namespace tamsel
