/*
 * Shows a thought bubble over a pet and closes it after a delay. Open filters the request, then
 * finds the pet's bubble through Of or builds one, and Init sets the picture and restarts the
 * countdown. When the wait ends the fade plays, and OnClose takes the bubble off the pet's list of
 * followers and destroys it.
 */
#include "pet/care/ThinkUI.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/Sprite.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "game/UIFollowTarget.h"
#include "petai/NNPetAI.h"
#include "ui/UIConst.h"

namespace tamsel {
namespace {

constexpr Vec2 HeadOffset{120, 150};
/// The name that a pet's bubble goes by among the things that follow it.
constexpr const char* BubbleName = "ThinkUI";

/// In the order of ThinkType. The puzzled look is animated and has no sprite.
constexpr std::array Sprites = {"", "water", "food", "question", "sick", "", "bath", "joy", "unhappy", "angry", "know"};

// A busy location refuses all types, so Know is not shown during a Race. Elsewhere QuestionMark,
// Perplex and Know pass even when the mode forbids ShowMood.
bool IsWelcome(ThinkType type) {
    using enum Location;
    for (const Location busy : {CharmShowTime, Race, BroadJump, BathRoom, Beauty})
        if (GlobalParameters::CurLocation() == busy) return false;
    return Modes::Allows(Act::ShowMood) || type == ThinkType::QuestionMark || type == ThinkType::Perplex ||
           type == ThinkType::Know;
}

}  // namespace

void ThinkUI::Open(ThinkType thinType, Ref<NNPetAI> tfParent, float waitToDestroy) {
    if (!tfParent || tfParent->GiftDog || !IsWelcome(thinType)) return;
    Ref<ThinkUI> bubble = Of(*tfParent);
    if (!bubble) {
        const Ref<Node> node = Instantiate(UIConst::GetUIPath("ThinkUI"), GlobalParameters::Instance()->itemToFollow);
        // Of searches by this name, which is how the next request finds this bubble instead of
        // building a second one.
        node->SetName(BubbleName);
        bubble = node->GetComponent<ThinkUI>();
        bubble->petAI = tfParent;
        tfParent->AddFollowItem(node);
        UIFollowTarget::AddToPetHead(tfParent, bubble->goFollow, HeadOffset.x, HeadOffset.y);
    }
    bubble->Init(thinType, waitToDestroy);
}

Ref<ThinkUI> ThinkUI::Of(const NNPetAI& pet) {
    const Ref<Node> bubble = pet.GetFollowItem(BubbleName);
    return bubble ? bubble->GetComponent<ThinkUI>() : nullptr;
}

void ThinkUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprThink, sprAnim, goFollow, tweenAlpha);
    BIND_HANDLERS(bind, OnClose);
}

void ThinkUI::Init(ThinkType thinType, float waitTime) {
    // None or a value past Know keeps the previous picture but still restarts the countdown. The
    // value is the index into Sprites: Bath is 6 and gives "bath".
    if (thinType > ThinkType::None && thinType <= ThinkType::Know) {
        type = thinType;
        sprThink->SetSprite(Sprites[static_cast<size_t>(type)]);
        sprAnim->SetActive(type == ThinkType::Perplex);
    }
    // A re-used bubble may already be fading, so the fade is rewound. The old wait must stop too,
    // or it would close the bubble at the earlier request's time.
    tweenAlpha->Stop();
    tweenAlpha->ResetToBeginning();
    waiting.Stop();
    waiting = StartRoutine(WaitToDestroy(waitTime));
}

Routine ThinkUI::WaitToDestroy(float time) {
    co_await Seconds(time);
    tweenAlpha->PlayForward();
}

void ThinkUI::OnClose() {
    // Emptying petAI first means that a second call skips the removal.
    if (const Ref<NNPetAI> pet = std::exchange(petAI, nullptr)) {
        pet->RemoveFollowItem(GetNode());
    }
    GetNode().SetActive(false);
    GetNode().Destroy();
}

REGISTER_COMPONENT(ThinkUI);

}  // namespace tamsel
