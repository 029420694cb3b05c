// Builds a dog's model: the bare breed, or a whole pet with its size, coat, effects and clothes.
#pragma once

#include <string>
#include <string_view>

#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "pet/BasePetScript.h"

namespace tamsel {
class NNPetAI;
}

namespace tamsel::PetFactory {

/// Opens the bar above a new pet's model in the place of the sick bar, for a feature whose bar shows more states.
inline Hook<void(Ref<NNPetAI> pet)> OpenStateBar;

/// A breed that is not in use gives the default one. `isCombine` merges its parts, which is cheaper to draw.
Ref<Node> GeneratePetByType(int typeId, Ref<Node> tfParent, float fScale, bool bShadow, bool isCombine);
inline Ref<Node> GeneratePetByType(int typeId, Ref<Node> tfParent, bool isCombine) {
    return GeneratePetByType(typeId, tfParent, 1, true, isCombine);
}
/// The model is named by the pet's key. Null without a record.
Ref<Node> GeneratePetByData(const Ptr<PetData>& petData, Ref<Node> tfParent, float fScale, bool bShadow,
                            bool isNeedDress);

/// Gives the model materials of its own, one set for the body and those of `furMat` for the fur.
Materials InitPetBodyMaterial(Node& obj, const PetData& petData, std::vector<Materials>& furMat);
/// `sign` holds the item ids of signs and colour layers, joined by "_".
void FreshSign(const std::string& sign, const Materials& mats);
void FreshParticle(Node& obj, PetData& mPetData);
/// Gives a model the size of its record's growth stage.
void UpdatePetFbxScale(Ref<Component> petAi);
void GenShadow(Node& tfParent);
/// Whether a mesh of that name wears the coat.
bool IsSkinPartName(std::string_view skin);

}  // namespace tamsel::PetFactory
