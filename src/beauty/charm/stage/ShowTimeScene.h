// The charm show's stage: the big curtains that open when it starts, the player's dog under the spotlights, and the
// show of a score: the small curtains open, the three judges comment and give their marks for quality, match and
// rarity, the spotlights come on, the total rolls in on the number wheels and fireworks close it. It can also show a
// ranked player's dog in that player's outfit. Which dog stands there and the play with its marks and clock are the
// show's (`PetPrimpMgr::show`, charm/CharmShow.h): the stage hears it and draws. The charm show's window lies over it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "beauty/charm/CharmData.h"
#include "beauty/charm/PetPrimpMgr.h"
#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace engine {
class ParticleSystem;
}

namespace tamsel {

class BaseCam;
class NumberWheel;

class ShowTimeScene final : public TsBaseUI {
public:
    static constexpr Vec3 petShowPosition{0, -10, 40};
    static constexpr Vec3 petShowEuler{0, -145, 0};
    static constexpr Vec3 mubuLeftStartPos{-260, 104, 0}, mubuLeftEndPos{-770, 104, 0};
    static constexpr Vec3 mubuRightStartPos{260, 104, 0}, mubuRightEndPos{770, 104, 0};
    static constexpr Vec3 mubuBigLeftStartPos{-240, 0, 0}, mubuBigLeftEndPos{-860, 0, 0};
    static constexpr Vec3 judgePanelStartPos{0, 8, 0}, judgePanelEndPos{0, 65, 0};
    static constexpr float longDelay = 1, shortDelay = 0.5f;
    /// Wheels that the stage has at least; a longer total gets one more for each further digit.
    static constexpr int MinWheels = 5;
    /// The judges when their light is off.
    static constexpr Color darkColor{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};
    /// While the bag is open over the right of the stage, the dog stands this far to the left, and gets there at
    /// this speed.
    static constexpr float DressingShift = -50, AsideSpeed = 300;
    /// The right turn button's places: beside the dog, and under the left button while the ranking is out.
    static constexpr Vec3 TurnRightAt{230, -40, 0}, TurnRightBesideLeft{-230, -140, 0};

    static Ref<ShowTimeScene> i() { return instance; }
    /// From the tap on the score to the closing of its result: what comes up unasked waits till then.
    static bool IsShowing() { return instance && PetPrimpMgr::i().show.IsShowing(); }

    void Bind(Binder& bind) override;

    /// From the street: the stage's scene, without the menu and the head-up display.
    static void OpenScene();
    /// Takes the stage down, and with it the window.
    static void CloseScene();

    /// The player's dog on stage, in place of the one there, as the show chooses it.
    void InitPet(const Ptr<PetData>& petData);
    /// A ranked player's dog in that player's outfit, while the player's own waits out of view.
    void CreatShowPet(const CharmWrapItemData& data);
    void RecoverMyPet();
    /// Held down, the turn buttons turn the dog on show: the left one anticlockwise as seen from above.
    void RotatePet(bool toLeft);
    void EndRotatePet();
    /// While the ranking covers the right of the stage, the right turn button stands under the left one.
    void MakeRoomForTheRanking(bool ranking);

    /// Whether the dog on show wears anything.
    bool IsDressed() const;
    /// Hands the show the dog as it is dressed, which scores it, starts the play and reports it; 0 without a dog.
    int GetCharmScore();
    /// The total rolls in on the wheels, right to left, and the fireworks follow.
    void ShowFinalScore(int score);
    /// Puts the stage back as it was before the play, once the show has ended it.
    void ResetScoreUI();
    /// The comment of judge `type` (0 quality, 1 match, 2 rarity) on a mark.
    static std::string GetComment(int type, float score);
    /// The text key of that comment, drawn from the mark's band.
    static std::string CommentKey(int type, float score);
    /// A mark as the panel shows it: cut, not rounded, to one decimal.
    static float CutToOneDecimal(float mark);
    /// The digits of a total as the wheels show them, at least five.
    static std::string WheelDigits(int score);
    /// A wheel's "_FloatV" for a digit.
    static float GetUValue(int digit) { return 1.5f - 0.1f * static_cast<float>(digit); }

    /// The dog that the show scores (`CharmShow::Dog`), and the key that it is bound by to the dogs' controller.
    Ref<Node> targetPet;
    std::string targetKey;
    /// The dog that the turn buttons turn.
    Ref<Node> rotatePet;
    Ref<Node> currentShowPet;
    bool isShowScores = false;
    int scoreLength = MinWheels;
    int rotateSpeed = 30;
    bool isRotatingPet = false;

    Ref<BaseCam> mainCamera;
    Ref<Node> ThreeDUI;
    Ref<ParticleSystem> particle;
    std::vector<Ref<Label>> judgePoints, judgeLabel;
    std::vector<Ref<Node>> judgePanel, judgeWords;
    Ref<Node> btn_turnLeft, btn_turnRight;
    Ref<Node> lightJudge, petLightMain, petLightDeputy;
    Ref<Node> mubuLeft, mubuRight, mubuBigLeft, mubuBigRight;
    /// Leftmost, the highest digit, first.
    std::vector<Ref<NumberWheel>> rollNumbers;
    Ref<Node> particleFireWork1, particleFireWork2;
    Ref<Sprite> judgeLeft, judgeMiddle, judgeRight;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FreshLanguage() override;

    void OnTurnLeft(bool pressed) { pressed ? RotatePet(true) : EndRotatePet(); }
    void OnTurnRight(bool pressed) { pressed ? RotatePet(false) : EndRotatePet(); }
    Routine Opening();
    /// The curtains, the judges, the lights and the wheels of a play that has started.
    void PlayShow(const PrimpScores& marks);
    Routine ShowScore(PrimpScores parts);
    Routine ShowComment(std::array<float, 3> marks);
    Routine ScrollToEnd(int score);
    void SetJudgesLit(bool lit);
    void HideJudgePanels();
    void StepAsideForTheBag(float dt);
    /// As many wheels as the total has digits, the highest on the left.
    void FitWheels(int digits);
    void TakeDownPet(Ref<Node>& pet);

    RoutineHandle show;
    static inline Ref<ShowTimeScene> instance;
};

}  // namespace tamsel
