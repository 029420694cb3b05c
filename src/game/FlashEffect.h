// A burst of camera flashes on one sprite: each flash shows one of the three flash pictures, not repeated until all
// three have shown, with the lamp's sound, and fades in a tenth of a second. The photo windows put it on their node
// and bind its sprite; what follows the last flash is theirs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Sprite;
}

namespace tamsel {

class FlashEffect final : public Component {
public:
    static constexpr float FirstDelay = 0.1f, FadeSeconds = 0.1f, FlashSeconds = 0.2f;

    void Bind(Binder& bind) override;

    /// Starts `num` flashes, in place of a burst under way; nothing for none. `done` follows the last.
    void SimulateSpark(int num, std::function<void()> done = {});
    /// Puts the three pictures back in the bag.
    void ResetSparkSprite();
    /// How long `num` flashes take.
    static float Duration(int num) { return num > 0 ? FirstDelay + FlashSeconds * num : 0; }

    Ref<Sprite> sprRamp;
    /// The pictures not drawn since the bag was last filled.
    std::vector<std::string> sprRampName;

private:
    void Awake() override;
    Routine RealSimulate(int num, std::function<void()> done);
    void HideRamp();

    RoutineHandle burst;
};

}  // namespace tamsel
