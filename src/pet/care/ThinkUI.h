// The bubble above a pet's head that tells what it wants or feels.
#pragma once

#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;

enum class ThinkType { None, Water, Food, QuestionMark, Sick, Perplex, Bath, Joy, Unhappy, Angry, Know };

class ThinkUI final : public TsBaseUI {
public:
    /// Shows it for that many seconds. A pet has one bubble, which a further request re-uses.
    static void Open(ThinkType thinType, Ref<NNPetAI> tfParent, float waitToDestroy);
    /// The bubble over that pet, kept among the things that follow it; none if it has none.
    static Ref<ThinkUI> Of(const NNPetAI& pet);

    void Bind(Binder& bind) override;
    void OnClose();
    ThinkType Type() const { return type; }

private:
    void Init(ThinkType thinType, float waitTime);
    Routine WaitToDestroy(float time);

    ThinkType type = ThinkType::None;
    Ref<NNPetAI> petAI;
    RoutineHandle waiting;
    Ref<Sprite> sprThink;
    Ref<Node> sprAnim, goFollow;
    Ref<Tweener> tweenAlpha;
};

}  // namespace tamsel
