// Day and night over the whole street: the sky, the hills, the trees and the scenery, the sun or the moon, what only
// the day shows and the night's meteors, then every house, then the weather again.
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/tool/Flow.h"
#include "game/tool/Pictures.h"
#include "game/tool/SceneTools.h"
#include "house/Meteor.h"
#include "house/WeatherMgr.h"
#include "street/scene/ZoneHouse.h"
#include "street/scene/ZoneItem.h"
#include "street/scene/ZoneUnit.h"

namespace tamsel {
namespace {

constexpr char MainColor[] = "_MainColor";
constexpr float SunScale = 1.6f, MoonScale = 2.5f;
/// A meteor lands at a random x below this, on the horizon behind the hills, and starts a delay after the dark.
constexpr int MeteorRange = 500;
constexpr float MeteorHeight = 1000, MeteorDepth = -850, MeteorDelay = 15;

void SetMainTexture(const Ref<Node>& node, const Ptr<Texture>& texture) {
    if (!node || !texture) return;
    if (const auto renderer = node->GetComponentInChildren<Renderer>(Search::All))
        if (const auto material = renderer->SharedMaterial()) material->SetMainTexture(texture);
}

void Tint(const Ref<Node>& node, const Color& color) {
    if (!node) return;
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(Search::All))
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetColor(MainColor, color);
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) GameTool::SetActive(node, shown);
}

void LaunchMeteor(const Ref<Node>& node) {
    const auto meteor = node ? node->GetComponent<Meteor>() : nullptr;
    if (!meteor) return;
    const auto x = static_cast<float>(Random::Range(0, MeteorRange));
    meteor->from = {x - Meteor::Slant, MeteorHeight, MeteorDepth};
    meteor->to = {x, 0, MeteorDepth};
    meteor->randomMinX = 0;
    meteor->randomMaxX = MeteorRange;
    meteor->ResetPosition();
    meteor->PlayLoop(MeteorDelay);
}

}  // namespace

void ZoneUnit::ChkDay(bool first) {
    const bool day = GameTool::IsDay();
    if (!first && day == bIsDay) return;
    bIsDay = day;
    const float c = day ? 1 : ZoneHouse::NightShade;
    const Color shade{c, c, c, 1};

    for (const Ref<Node>& sky : {tfSky1, tfSky2}) SetMainTexture(sky, day ? dayBG : nightBG);
    for (const Ref<Node>& hills : {mount1, mount2}) SetMainTexture(hills, day ? dayShanpo : nightShanpo);
    for (const Ref<Node>& trees : {tree1, tree2}) Tint(trees, shade);
    for (const Ref<Node>& scenery : allSceneObjects) Tint(scenery, shade);
    ShowAll(windMills, day);
    ShowAll({tfCloud1, tfCloud2, tfRainbow}, day);
    ShowAll(meteors, !day);
    if (!day)
        for (const Ref<Node>& meteor : meteors) LaunchMeteor(meteor);
    SetMainTexture(sun, day ? sunDay : sunNight);
    if (!day) GameTool::SetMoonTexture(sun, sunNight2);
    if (sun) sun->SetLocalScale(Vec3(day ? SunScale : MoonScale));

    for (const auto* places : {&house1, &house2})
        for (const Ref<ZoneItem>& place : *places)
            if (place && place->zoneHouse) place->zoneHouse->ChkDay();
    WeatherMgr::i().SetWeatherEffect();
}

}  // namespace tamsel
