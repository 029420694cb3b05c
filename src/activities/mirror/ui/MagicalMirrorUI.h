// The magical mirror: a dressing stage in the own house. The selected pet stands before a mirror, the player dresses
// it from the bag and turns it, and asks for the outfit's score, which rolls in digit by digit under a grade stamp.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/Modes.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;

class MagicalMirrorUI final : public TsWindow<MagicalMirrorUI, UILayerDef::BottomLayer> {
public:
    static void OpenUI();
    /// The grade stamp of a score.
    static std::string StampOf(int score);
    /// The score of an outfit, the last field of the scorer's text, without its fraction.
    static int ScoreOf(const std::string& scores);

    void Bind(Binder& bind) override;
    void Update() override;
    void CloseUI();

private:
    void Start() override;
    void PlaceMirror();
    bool PlacePet();
    void MoveCamera();
    void ShowButtons(bool show);
    void DrawFee();

    void OnBtnClick(Node& button);
    void OnPressRot(Node& button);
    void OnReleaseRot() { isCanRotate = false; }
    void OnPressLeft(bool down);
    void OnPressRight(bool down);
    void AskScore();
    void Score();
    void Played(BaseDto& dto);
    void ShowResult(int score);
    void RollingPoints();
    void CloseResult();
    Routine StopDigits();
    Routine Stamp();
    Routine Shake();
    void StepAsideForTheBag(float dt);

    Ref<Button> btnLeftRot, btnRightRot, btnOpenBag, btnGetScore, btnReturn, btnOK;
    Ref<Node> objFee, panelResult;
    Ref<Label> lblBtnGetScore, lblFee, lblBtnOK, lblScore, lblPoints;
    Ref<Sprite> sprStage;

    Ref<Node> objMirror;
    Ref<NNPetAI> petAi;
    Vec3 cameraPos, cameraRot, petScale;
    ModeHold held;  ///< the mirror's mode, left when the window closes or is dropped
    bool hasCameraPose = false;
    std::vector<bool> needRoll;
    bool canRoll = false;
    std::vector<char> targetPoints;
    bool isScaleing = false, isCanRotate = false;
    int rotateFlag = 1;
    int shownScore = 0;
};

}  // namespace tamsel
