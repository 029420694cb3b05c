// The lowest level: the table of animations, and the playing of one clip with its sound.
#pragma once

#include <optional>
#include <string_view>

#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "petai/play/NAIParams.h"
#include "petai/play/NAITable.h"

namespace engine {
class Animation;
}

namespace tamsel {

class NAIAnimMgr : public Manager<NAIAnimMgr> {
public:
    void SetXml(std::string_view text);
    Ptr<NAIAnimProp> GetAnimProp(std::string_view name) const { return table.Find(name); }
    const NAITable<NAIAnimProp>& Table() const { return table; }

    /// `callback` hears of its end, unless an animation of another row has started by then.
    static void PlayAnimN(NNPetAI& pet, Ptr<NAIAnimParam> anim, NAICallbackDelegate callback,
                          NAICallbackDelegateParam& record);
    /// Empty for an animation without a sound.
    static std::string_view GetAnimSound(const NNPetAI& pet, std::string_view name);

private:
    static void PlayAnimEndCall(NAICallbackDelegateParam& record);
    static Routine PlaySound(Ref<NNPetAI> pet, std::string name);

    NAITable<NAIAnimProp> table{"animation"};
};

namespace NAIAnimationPlayer {

inline constexpr float F_DELAY = 0.3f;

/// Fades the pet to an animation and waits for its end.
void CrossFadeN(NNPetAI& pet, Ptr<NAIAnimParam> anim, NAICallbackDelegate callback, NAICallbackDelegateParam& record);
/// Fades a model to a clip. Gives the seconds until its successor should start: 0 for a loop or a missing clip.
float CrossFade2(Ref<Animation> animation, std::string_view clip, WrapMode wrapMode, std::optional<float> speed = {},
                 std::optional<float> fade = {}, AnimLayer layer = AnimLayer::RootLayer);

/// An overlay stays until it is replaced or removed.
void PlayMix(Ref<NNPetAI> pet, std::string_view anim);
void RemoveMix(Ref<NNPetAI> pet, std::string_view anim);

}  // namespace NAIAnimationPlayer
}  // namespace tamsel
