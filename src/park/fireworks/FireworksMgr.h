// The park's fireworks: the rockets and the kinds made of them, and their launching around a dog or at a point.
// Each client draws, orders and spreads the rockets itself, so one firework looks different on each.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace tamsel {

/// A rocket: a row of park_firework_cfg.
class FireWorkItem {
public:
    int id = 0;
    std::string name, templateName;
};

/// A kind of firework: a row of park_firework_view_cfg.
class FireWorkEffectItem {
public:
    int id = 0;
    std::string name;
    int cost = 0, vip = 0;
    /// Rockets to launch; `special` always go up, `valid` fill the rest at random.
    int num = 0;
    std::vector<int> valid, special;
};

class FireworksMgr final : public Component {
public:
    /// Where rockets are launched, above the ground.
    static constexpr float Height = 90;
    /// Rockets kept in the scene; at this many the ten oldest go.
    static constexpr std::size_t MostRockets = 30, RocketsCleared = 10;

    static Ref<FireworksMgr> i() { return instance; }
    void Bind(Binder& bind) override;

    static void SetFireworkXml(std::string_view xml);
    static void SetFireworkEffectXml(std::string_view xml);
    static Ptr<FireWorkEffectItem> GetFireWorkItem(int id);
    static Ptr<FireWorkItem> GetRocket(int id);

    /// Around a dog, in the rockets' parent's space.
    void PlayFireWork(int id, const Ref<Node>& pet);
    /// Every rocket at the point, as another player's firework.
    void PlayCallBackFireWork(int id, Vec3 pos);
    /// Where the room is told that the firework went up.
    Vec3 GetOtherPlayPositon(const Ref<Node>& pet) const;
    /// The rockets of a kind, in random order; none for an unknown kind.
    static std::vector<int> RocketsOf(const FireWorkEffectItem& kind);

    Ref<Node> tfParent;
    /// Rocket n is entry n - 1.
    std::vector<std::string> fireWorksList;
    int currentIndex = -1;
    Ref<Node> currentFireWork;
    std::vector<Ref<Node>> fireWorkList;

private:
    void Awake() override;
    void OnDestroy() override;
    Vec3 GetOnecePlayPositon(const Ref<Node>& pet, std::size_t rockets) const;
    static float Depth(const Ref<Node>& pet);
    Routine RealPlayFireWorks(std::vector<int> rockets, Ref<Node> pet, bool atPoint, Vec3 point);
    void PlayOneFireWork(int rocketId, Vec3 pos);
    void CheckAndClearFireWork();

    static inline OrderedMap<int, Ptr<FireWorkItem>> fireWorkItemDic;
    static inline OrderedMap<int, Ptr<FireWorkEffectItem>> fireWorkEffectItemDic;
    static inline Ref<FireworksMgr> instance;
};

/// Plays a rocket's rising, bursting and scattering.
class FireWorkSoundConductor final : public Component {
public:
    static Ref<FireWorkSoundConductor> i() { return instance; }
    void PlayFireWorkSound(int num) { StartRoutine(PlaySound(num)); }

private:
    void Awake() override { instance = this; }
    Routine PlaySound(int num);

    static inline Ref<FireWorkSoundConductor> instance;
};

}  // namespace tamsel
