/*
 * Puts an icon over a pet's head for one act of care. The manager instantiates the template under
 * the bottom UI layer and passes the type and the pet to the new component. That component picks
 * its sprite, follows the pet's head and starts both tweens. Nothing here keeps a reference to the
 * icon, which destroys its own node in OnAlphaEnd.
 */
#include "pet/care/PetCareUI.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/Sprite.h"
#include "game/UIFollowTarget.h"
#include "ui/UIConst.h"
#include "ui/UIParent.h"

namespace tamsel {
namespace {

const char* SpriteOf(AttributeType type) {
    using enum AttributeType;
    // Combined needs that include Hanger share one picture, so Hanger_Thirsty gives "eat" and not
    // "drink".
    switch (type) {
        case Hanger:
        case Hanger_Thirsty:
        case Hanger_Cleanliness:
        case Hanger_Thirsty_Cleanliness_Mood: return "eat";
        case Thirsty: return "drink";
        case Cleanliness: return "bath";
        case Mood: return "touch";
        default: return "";
    }
}

}  // namespace

void PetCareUIMgr::SetCareItem(AttributeType type, Ref<NNPetAI> petAi) {
    const Ref<Node> layer = UIParent::LayerRoot(UILayerDef::BottomLayer);
    // Checked before the template is instantiated, so a refused request leaves no node behind.
    if (!layer || !petAi) return;
    Instantiate(UIConst::GetUIPath(UIConst::LVL_PET_CARE_UI), layer)
        ->GetComponent<PetCareUI>()
        ->SetCareItem(type, petAi);
}

void PetCareUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprCare, tweenAlpha, tweenPosition, goFollow);
    BIND_HANDLERS(bind, OnAlphaEnd);
}

void PetCareUI::SetCareItem(AttributeType type, Ref<NNPetAI> petAi) {
    sprCare->SetSprite(SpriteOf(type));
    UIFollowTarget::AddToPetHead(petAi, goFollow, 0, 0);
    tweenAlpha->PlayForward();
    tweenPosition->PlayForward();
}

REGISTER_COMPONENT(PetCareUI);

}  // namespace tamsel
