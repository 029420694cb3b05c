// The weather in the street: the sun and the sky's tint, rain or snow over the house in view, and the passing cars,
// of which the street has none yet.
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/tool/Flow.h"
#include "house/WeatherMgr.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneUnit.h"

namespace tamsel {
namespace {

constexpr char RainEffect[] = "Template/WeatherEffect/RainWithSplash_Soft_Street";
constexpr char SnowEffect[] = "Template/WeatherEffect/Snow_NoSplash_Street";
constexpr char MainColor[] = "_MainColor";
const Color ClearSky{1, 1, 1, 1};
const Color CloudyNight{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
/// A car is tried for after a whole number of seconds in [3, 7).
constexpr int CarWaitMin = 3, CarWaitEnd = 7;

void TintSky(const ZoneUnit& zone, const Color& color) {
    for (const Ref<Node>& tile : {zone.tfSky1, zone.tfSky2}) {
        const Ref<Renderer> renderer = tile ? tile->GetComponent<Renderer>() : nullptr;
        if (const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr)
            material->SetColor(MainColor, color);
    }
}

/// Rain or snow hides the sun, and a new effect replaces the one before, if its template loads.
void ShowWeatherEffect(StreetScene& scene, WeatherType weather, const char* path, Vec3 at) {
    if (!scene.m_zoneUnit) return;
    SetActive(scene.m_zoneUnit->sun, false);
    scene.currentWeather = weather;
    const Ref<Node> effect = EngineTools::GetResources<Node>(path);
    if (!effect) return;
    if (scene.weatherEffect) scene.weatherEffect->Destroy();
    if (scene.parentTf) effect->SetParent(scene.parentTf, Keep::LocalPose);
    effect->SetLocalPosition(at);
    scene.weatherEffect = scene.effectTf = effect;
}

}  // namespace

void StreetScene::SetSunnyDayEffect() {
    if (!m_zoneUnit) return;
    SetActive(m_zoneUnit->sun, true);
    TintSky(*m_zoneUnit, ClearSky);
}

void StreetScene::SetCloudyDayEffect() {
    if (!m_zoneUnit) return;
    SetActive(m_zoneUnit->sun, true);
    TintSky(*m_zoneUnit, GameTool::IsDay() ? ClearSky : CloudyNight);
}

void StreetScene::SetRainyDayEffect(WeatherType weather) {
    ShowWeatherEffect(*this, weather, RainEffect, rainyEffectPos);
}

void StreetScene::SetSnowyDayEffect(WeatherType weather) {
    ShowWeatherEffect(*this, weather, SnowEffect, snowyEffectPos);
}

void StreetScene::SetEffectParent(const Ref<Node>& anchor) {
    if (!anchor) return;
    parentTf = anchor;
    if (!weatherEffect) return;
    weatherEffect->SetParent(anchor, Keep::LocalPose);
    if (currentWeather == WeatherType::RainyDay) weatherEffect->SetLocalPosition(rainyEffectPos);
    if (currentWeather == WeatherType::SnowyDay) weatherEffect->SetLocalPosition(snowyEffectPos);
}

// The street keeps the schedule of passing cars, but makes no car.

void StreetScene::StartGenOtherCar() {
    const int wait = CommonUtils::GetRandomInt(CarWaitMin, CarWaitEnd);
    DebugTool::Log("需要等待 {}", wait);
    Invoke(static_cast<float>(wait), [this] { TryGenerateCar(); });
}

void StreetScene::TryGenerateCar() {}

void StreetScene::CreateOtherPet() {}

void StreetScene::DestroyOtherCar() {
    if (m_otherPet) m_otherPet->Destroy();
    m_otherPet = nullptr;
    StartGenOtherCar();
}

}  // namespace tamsel
