// Components for the objects of a pet's effect: one recolours it, and one resizes its particles.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace tamsel {

class BasePetParticleItem : public Component {
public:
    void Bind(Binder& bind) override;
    /// One of the nine pet colours; any other number changes nothing.
    virtual void SetParticleColor(int type);

private:
    /// The particle systems and meshes that take the colour, in the place of their own. Their pictures are pale.
    std::vector<Ref<Renderer>> renderers;
};

class PetParticleItem final : public BasePetParticleItem {};

class PetParticle final : public Component {
public:
    void Bind(Binder& bind) override;
    /// Against the sizes that the template gave.
    void SetStartSize(float scale);

private:
    void Awake() override;

    std::vector<Ref<ParticleSystem>> btmQuan;
    std::vector<Spread> initStartSize;
};

}  // namespace tamsel
