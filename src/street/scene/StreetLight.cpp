/*
 * Arranges a street lamp and switches its light. Awake places the bulb, the glow and the lamp
 * itself; later both a tap and the daylight check go through SetLightVisible, which keeps isOn in
 * step with the nodes shown.
 */
#include "street/scene/StreetLight.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "game/tool/Flow.h"

namespace tamsel {
namespace {

/// The lamp stands at this x of its house, with its bulb and the smaller glow above it.
constexpr float LampX = 120;
constexpr Vec3 BulbPosition{8, 0, 0}, GlowPosition{5, 20, 0};
constexpr float GlowScale = 0.8f;

}  // namespace

REGISTER_COMPONENT(StreetLight);

void StreetLight::Bind(Binder& bind) {
    BIND_FIELDS(bind, rod, lights);
}

void StreetLight::Awake() {
    // The bound list may be short or hold empty entries, so each light is tested before it is
    // placed.
    if (!lights.empty() && lights[0]) lights[0]->SetLocalPosition(BulbPosition);
    if (lights.size() > 1 && lights[1]) {
        lights[1]->SetLocalScale(Vec3(GlowScale));
        lights[1]->SetLocalPosition(GlowPosition);
    }
    // Only x is replaced; the height and depth given to the lamp stay.
    Vec3 at = GetNode().LocalPosition();
    at.x = LampX;
    GetNode().SetLocalPosition(at);
}

bool StreetLight::CallOnTap() {
    SetLightVisible(!isOn);
    return true;
}

void StreetLight::SetLightVisible(bool shown) {
    isOn = shown;
    for (const Ref<Node>& light : lights) SetActive(light, shown);
}

void StreetLight::SetTexture(const Ptr<Texture>& texture) {
    // Without a rod or a texture the lamp keeps its present look.
    if (!rod || !texture) return;
    for (const Ref<Renderer>& renderer : rod->GetComponentsInChildren<Renderer>(Search::All))
        for (const Ptr<Material>& material : renderer->OwnMaterials())
            if (material) material->SetMainTexture(texture);
}

void StreetLight::ChkDay() {
    // This overrules an earlier tap: a lamp put out by hand at night lights up again at the next
    // check.
    SetLightVisible(!GameTool::IsDay());
}

}  // namespace tamsel
