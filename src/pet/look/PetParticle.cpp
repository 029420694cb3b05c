/*
 * Recolours the renderers of a pet's effect and scales its particles from the sizes noted in
 * Awake.
 */
#include "pet/look/PetParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "pet/look/PetColors.h"

namespace tamsel {

void BasePetParticleItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, renderers);
}

void BasePetParticleItem::SetParticleColor(int type) {
    if (!IsPetColor(type)) return;
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) renderer->OwnMaterial()->SetColor(PetColor(type));
}

void PetParticle::Bind(Binder& bind) {
    BIND_FIELDS(bind, btmQuan);
}

void PetParticle::Awake() {
    for (const Ref<ParticleSystem>& system : btmQuan) initStartSize.push_back(system->settings.size);
}

void PetParticle::SetStartSize(float scale) {
    // Scaling starts from the stored sizes, so calls do not build up: 2 and then 3 leave three
    // times the template's size. Before Awake the list is empty and nothing changes.
    for (size_t i = 0; i < initStartSize.size(); ++i)
        if (btmQuan[i]) btmQuan[i]->settings.size = initStartSize[i] * scale;
}

REGISTER_COMPONENT(PetParticleItem);
REGISTER_COMPONENT(PetParticle);

}  // namespace tamsel
