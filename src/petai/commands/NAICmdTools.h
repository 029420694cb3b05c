// What the commands share: the names of the gaits, and the size of a dog.
#pragma once

#include <string_view>

#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "world/pet/PetData.h"

namespace tamsel::NAICmdTools {

/// The actions during which a command starts the dog's move.
inline bool IsLocomotion(std::string_view action) {
    using namespace NAIActionConst;
    return action == ACTION_YD_RUN || action == ACTION_YD_WALK || action == ACTION_YD_SADWALK ||
           action == ACTION_YD_JOG;
}

/// The model's own scale, by which some distances grow with the dog.
inline float ModelScale(const NNPetAI& pet) {
    return pet.GetNode().LocalScale().x;
}

/// The scale of the dog's breed and age, from its record.
inline float FbxScale(const NNPetAI& pet) {
    const Ptr<PetData> data = pet.mPetData();
    return data ? data->FbxScale : 1;
}

inline float DistanceSq(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

/// Turns the dog round to the point, upright.
inline void Face(NNPetAI& pet, Vec3 point) {
    Node& body = pet.GetNode();
    point.y = body.Position().y;
    if (DistanceSq(point, body.Position()) > 0.01f) body.LookAt(point);
}

}  // namespace tamsel::NAICmdTools
