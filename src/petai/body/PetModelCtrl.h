// Names the points of a pet's model that other code hangs things on.
#pragma once

#include "common/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace tamsel {

class PetModelCtrl final : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Node> mTfEye, mTfMouth, mTfHead, mTfTail, mTfEar;
    Ref<Node> mTfTake;    ///< what the pet carries hangs here
    Ref<Node> mTfShadow;  ///< PetFactory adds it, if the pet is to have one
    Ref<Node> mTfTurnHead;
    Ref<AudioSource> mPetAudio;
};

}  // namespace tamsel
