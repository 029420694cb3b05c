/*
 * Ties the points and the audio source of a pet's model to its template, the shadow alone being
 * optional.
 */
#include "petai/body/PetModelCtrl.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(PetModelCtrl);

void PetModelCtrl::Bind(Binder& bind) {
    BIND_FIELDS(bind, mTfEye, mTfMouth, mTfHead, mTfTail, mTfEar, mTfTake, mTfTurnHead, mPetAudio);
    BIND_OPTIONAL_FIELDS(bind, mTfShadow);
}

}  // namespace tamsel
