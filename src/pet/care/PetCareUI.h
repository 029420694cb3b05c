// The small icon that rises from a pet's head while it is being cared for.
#pragma once

#include "common/Manager.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"
#include "world/items/AttributeType.h"

namespace tamsel {

class NNPetAI;

class PetCareUIMgr : public Manager<PetCareUIMgr> {
public:
    /// Each call makes another icon.
    void SetCareItem(AttributeType type, Ref<NNPetAI> petAi);
};

class PetCareUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetCareItem(AttributeType type, Ref<NNPetAI> petAi);

private:
    void OnAlphaEnd() { GetNode().Destroy(); }

    Ref<Sprite> sprCare;
    Ref<Tweener> tweenAlpha, tweenPosition;
    Ref<Node> goFollow;
};

}  // namespace tamsel
