// The panel over the broad jump: the two energy buttons, the jump button, the energy bar, the tapping guide, the live
// length, the second jump's mark, the record, and the result with "again", the ranks and the way out.
#pragma once

#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

class BroadJumpUI final : public TsWindow<BroadJumpUI, UILayerDef::BottomLayer> {
public:
    static constexpr float maxEnergyLength = 470, minEnergyLength = 14, EnergyHeight = 28;

    static void OpenUI();
    static void CloseUI();
    void Bind(Binder& bind) override;

    /// The energy as it stands, unless the dog is in the air.
    void ShowEnergy();
    void SetUIJumpBtn(bool isActive);
    void ShowFlag(bool shown);
    void ShowNewRecord();
    void DoJumpEnd(float length, float delay);
    void UpdateRuntime(float length);
    void DoJumpAgain();
    /// The width of the bar at an energy, in units.
    static float EnergyWidth(int energy);

    Ref<Button> btnLeft, btnRight, btnJump;
    Ref<Sprite> spEnergy, sprGuideLeft, sprGuideRight;
    Ref<Label> lblEnergy, lblRuntime, lblResult, textTopic, lblRecord, lblRecordResult;
    Ref<Node> flag, panelGuide, panelRuntime, tipsPanel, bestFlag;

private:
    /// Listens to the scene's attempt.
    void Awake() override;
    void Start() override;
    void Init();
    void SetJumpRecord();
    void SendJumpRecordMsg();
    void BroadJumpCallBack(BaseDto& dto);
    Routine Guide();
    void DoGuide();
    void OnClickLeft() { OnEnergyTap(btnLeft); }
    void OnClickRight() { OnEnergyTap(btnRight); }
    void OnEnergyTap(const Ref<Button>& button);
    void OnPressLeft(bool down);
    void OnPressRight(bool down);
    void OnPressJump(bool down);
    void OnClickQuit();
    void OnClickAgain();
    void OnClickRank();
    Routine ShowTipsLater(float delay);

    Ref<Button> nextBtn;
    bool isJump = false;
    bool isStart = false;
    int currentEnergy = 0;
};

}  // namespace tamsel
