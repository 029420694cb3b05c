// The firework button of the park and its four kinds: why the park manager refuses a kind, the confirmation, and the
// firework around the player's dog, which the room is told of. It also fires the others' fireworks that the room
// tells of.
#pragma once

#include "common/Engine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct ParkFirework;

class ParkFireWorkUI final : public TsWindow<ParkFireWorkUI, UILayerDef::BottomLayer> {
public:
    /// The options' places beside the main button.
    static constexpr float btnX[4] = {-360, -270, -180, -90};
    static constexpr float SlideTime = 0.3f, HideAfter = 0.25f;

    void Bind(Binder& bind) override;

    void OnBtnClick(Node& button);
    /// The confirmation's yes: fires the kind, or leaves it to the guide's task while that is open.
    void PlayFireWork(int id);
    /// Tells the room; also once the guide's task has been committed.
    static void SendPlayFireWorkMsg(int id, Vec3 pos);
    /// A firework that the room tells of, the player's own too.
    void FireWorkCallBack(const ParkFirework& firework);
    /// The guide's task is committed: the firework that waited for it goes up.
    void FireHeldFirework();
    bool IsOptionValid() const { return isOptionValid; }
    /// Slides the kinds back into the button, if they are out, as the bag's ring opens over them.
    void FoldOptions();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ToggleOptions();
    void ChooseKind(int id);
    /// Around the player's dog, and tells the room.
    void Fire(int id);
    Ref<Node> SelectedDog() const;

    Ref<Button> btnMain, btn01, btn02, btn03, btn04;
    bool isOptionValid = false;
};

}  // namespace tamsel
