// The editor's window over a piece being placed: a move pad, two turn buttons, and commit, back and reset.
#pragma once

#include <map>

#include "house/paint/PaintTypes.h"
#include "ui/TsBaseUI.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// Four arrows: a click moves the piece by 10, a hold by 1 each frame after half a second.
class MoveUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Act(bool show) { GetNode().SetActive(show); }

    void OnPressFunc(const Ref<Node>& obj);
    void OnReleaseFunc(const Ref<Node>& obj);
    void OnClickFunc(const Ref<Node>& obj);

private:
    void Start() override;
    void Update() override;
    MoveDirection DirectionOf(const Ref<Node>& obj) const;

    Ref<Button> up, down, left, right;
    MoveDirection curSelectDirection = MoveDirection::None;
    bool gReleaseFlag = false;
    bool gMoveSucess = true;
    std::map<const Node*, double> pressTimeDic;
    std::map<const Node*, bool> pressFlagDic;
};

/// A click turns the piece by 5 degrees, a hold by half a degree each frame after a second, up to 45 either way.
class RotateUI final : public TsBaseUI {
public:
    static constexpr float MaxTurn = 45, ClickStep = 5, HoldStep = 0.5f;

    void Bind(Binder& bind) override;
    void Act(bool show);

    void OnPressLeftRotate() { Press(RotateType::Left); }
    void OnReleaseLeftRotate() { pressTime = 0; }
    void OnClickLeftRotate() { Click(RotateType::Left); }
    void OnPressRightRotate() { Press(RotateType::Right); }
    void OnReleaseRightRotate() { pressTime = 0; }
    void OnClickRightRotate() { Click(RotateType::Right); }

    /// The angle that a step leads to, or none when it would pass the limit; `angle` is in [0, 360).
    static std::optional<float> Turned(float angle, RotateType type, float step);

private:
    void Start() override;
    void Update() override;
    void Press(RotateType type);
    void Click(RotateType type);
    void OnRotate(RotateType type, float step);

    Ref<Button> left, right;
    double pressTime = 0;
    RotateType rotateType = RotateType::None;
    bool longPressed = false;
    float gCurRotateAngle = 0;
};

class PaintUI final : public TsWindow<PaintUI, UILayerDef::TopLayer> {
public:
    void Bind(Binder& bind) override;

    void OnClickMove();
    void OnClickRotate();
    void OnClickCommit();
    void OnClickBack();
    void OnClickReset();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Close();

    Ref<Button> commit;
    Ref<RotateUI> rotateui;
};

}  // namespace tamsel
