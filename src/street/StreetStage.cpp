// The street as its dogs' stage: the camera that they gather before, and a finger pressed on a walker.
#include "petai/NNPetAI.h"
#include "petai/scene/PetStage.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"

namespace tamsel {
namespace {

class StreetStage final : public PlaceStage, PetGround {
public:
    const PetGround& Ground() const override { return *this; }

    std::optional<Gathering> GatheringCamera() const override {
        const Ref<StreetScene> street = StreetScene::i();
        if (!street || !street->mainCamera) return std::nullopt;
        return Gathering{&street->mainCamera->GetNode(), 0.f};
    }
    void Pressed(NNPetAI& pet) const override {
        if (const Ref<StreetPet> walker = pet.GetNode().GetComponent<StreetPet>()) walker->OnClickPet();
    }
};

REGISTER_COMPONENT(StreetStage);

}  // namespace
}  // namespace tamsel
