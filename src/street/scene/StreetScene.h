// The street scene: the street object with its two units of houses, the player's dog walking it, the camera and
// touch handler, and the weather over the house in view.
#pragma once

#include <functional>
#include <string>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace tamsel {

class NNPetAI;
class StreetCamera;
class StreetFG;
class StreetPet;
class UserData;
class ZoneUnit;
enum class WeatherType;

class StreetScene final : public Component {
public:
    static constexpr char StreetTemplate[] = "Template/Street_Template_new";
    static constexpr char StreetName[] = "Street_Template_new";
    /// The street is seen from further away than a room: its dogs, the player's and the walkers, are drawn larger.
    static constexpr float DogScale = 1.3f;
    static constexpr char PetName[] = "Street_Pet";
    static constexpr Vec3 PetPosition{0, 0, 14};
    static constexpr Vec3 PetEuler{0, -90, 0};
    /// A call that needs what is not there yet tries again after this long.
    static constexpr float RetrySeconds = 1;

    /// Null while the street is not shown.
    static Ref<StreetScene> i() { return instance; }

    void Bind(Binder& bind) override;

    /// Loads the street, unless it is shown.
    static void OpenScene();
    /// Tears the street down.
    static void GC();

    /// Places the street so that the plate is current; waits for the street object if it is not there yet.
    void SetStart(int plate);
    /// Fills all eight places again from the cards at hand, asking for none.
    void UpdateZone();
    void DelayCallFunc(float seconds, std::function<void()> call);
    Ref<ZoneUnit> m_ZoneUnit() const { return m_zoneUnit; }

    // The weather over the house in view, and the car hook, which makes nothing

    void SetEffectParent(const Ref<Node>& anchor);
    void SetSunnyDayEffect();
    void SetCloudyDayEffect();
    void SetRainyDayEffect(WeatherType weather);
    void SetSnowyDayEffect(WeatherType weather);
    void StartGenOtherCar();
    void TryGenerateCar();
    void DestroyOtherCar();
    void CreateOtherPet();

    Ref<StreetCamera> mainCamera;
    Ref<StreetFG> m_StreetFG;
    Ref<Node> m_tfStreet;
    Ref<ZoneUnit> m_zoneUnit;
    Ref<StreetPet> m_curPet;
    Ref<NNPetAI> m_curAI;
    /// What a place puts up over a house with a question mark or a treasure case.
    std::string questionMarkTemplate, treasureCaseTemplate;

    static constexpr Vec3 rainyEffectPos{0, 300, -110}, snowyEffectPos{0, 180, 100};
    WeatherType currentWeather{};
    Ref<Node> weatherEffect, effectTf, parentTf;
    Ref<Node> m_otherPet;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void GenerateStreet();
    void CreateMyPet(const Ptr<UserData>& user);
    Routine Retry(std::function<void()> call);

    static inline Ref<StreetScene> instance;
};

}  // namespace tamsel
