// The window over another player's dog when one of the player's dogs is with it: the relation's level and progress,
// the way into an interaction, the ring of actions that opens group by group, the park's paid items and the
// New Year greeting.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "relations/InterData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class InterMenu;
class NNPetAI;
class PetData;
class RequestBabyUI;

class InterUI final : public TsWindow<InterUI, UILayerDef::BottomLayer> {
public:
    /// The first dog must be the player's and the second another player's; otherwise nothing opens.
    static void Open(Ref<NNPetAI> myAI, Ref<NNPetAI> otherAI, bool isInteraction);
    static void CloseUI() { RemoveUI(); }

    // What the park, which stands above, answers.

    /// Whether a park scene is there.
    static inline Hook<bool()> InPark;
    /// Whether an interaction with that owner's dog must not start now; the park has told the player why.
    static inline Hook<bool(int otherOwnerId)> ParkRefuses;
    /// Tells the room and plays the interaction; `interVal` is the pair's value after it.
    static inline Hook<void(Ref<NNPetAI> my, Ref<NNPetAI> other, const std::string& cmd, int interVal)> StartInPark;
    /// The park's paid item of that id, used on the other owner's dog: the park confirms, charges and sends it.
    static inline Hook<void(int itemId, int otherOwnerId)> UseParkItem;
    /// The ring of actions has opened, or gone; what lies over its place may step aside meanwhile.
    static inline Event<bool> RingShown;

    // What the breeding windows answer.

    /// Lovers whose baby request was agreed to play the mating game.
    static inline Hook<void(const Ptr<InterData>& pair, const InterXmlData& row)> OpenMatingGame;

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;

    /// The view during an interaction: the menu shown, the progress below it.
    void ShowInter();
    void HideInter();
    bool IsShowInter() const;
    /// Leaves the interaction, unless one is being played.
    void ExitInter();
    /// Forgets the pair and shows the window as it opens.
    void Reset();
    bool BelongToCurInterMy(const NNPetAI& pet) const;
    bool BelongToCurInterOther(const NNPetAI& pet) const;
    Ref<NNPetAI> MyAI() const { return mMyAI; }
    Ref<NNPetAI> OtherAI() const { return mOtherAI; }
    const Ptr<InterData>& Pair() const { return interData; }

    // For the entries of the ring.

    void OpenSubMenu(int index);
    void FreshCurMenu();
    /// The panel in which the player asks the other owner for puppies; the ring steps aside meanwhile.
    void ShowRequstBabyUI();
    void BabyRequestClosed();
    /// Shows a main entry's own group and closes the others' that were shown.
    void CloseSubMenu(InterMenu& menu);

private:
    enum class Step { OpenMain, OpenGroup, CloseGroup };

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// The ring and the progress stay on the screen, below the head-up display's bars and clear of its side buttons,
    /// however high or near the edge the dog's head is.
    void KeepRingInView();
    /// The highest top of the windows across the lower half of the screen, such as the park's chat, over this stretch
    /// of its width, in pixels from the bottom; `floor` where none stands there.
    float ClearOfLowWindows(float floor, float fromX, float toX);
    void SetInitData(bool isInteraction, Ref<NNPetAI> myAI, Ref<NNPetAI> otherAI);
    void OnShow();
    void ResetUI();
    void FreshProgress();
    void PlaceProgress(bool atBottom);
    void ClickInteraction();
    void ClickParkInteraction();
    void OnClickItem(int itemId);
    void OnClickItem1() { OnClickItem(1); }
    void OnClickItem2() { OnClickItem(2); }
    void OnClickItem3() { OnClickItem(3); }
    void OnClickItem4() { OnClickItem(4); }
    void OnClickBaiNian();
    void DoBaiNian();
    /// The greeting's gift flies from the dog to the bag, while the New Year lasts.
    static void ShowGreetingGift(BaseDto& reply);
    void OnCloseMenu();
    void OpenMainMenu();
    void PlaceRing();
    /// One step of the ring every 0.08 s.
    Routine RingSteps(Step step);
    bool RingStep(Step step);

    static constexpr float waitSeconds = 0.08f;
    static const std::array<Vec3, 8> interPosArr;

    Ptr<PetData> petData, tPetData;
    Ref<NNPetAI> mMyAI, mOtherAI;
    Ptr<InterData> interData;
    Ref<Node> objMenu1, objMenu2, menu, goFollow, displayInter, objInterProgress, objShowInInteracte;
    Ref<Node> useItemPage, objParkInter, objBaiNian;
    Ref<RequestBabyUI> requestBabyUI;
    std::vector<Ref<InterMenu>> menus;
    Ref<Widget> frame;
    Ref<Label> labInterName;
    Ref<ProgressBar> uiSlider;
    Ref<Sprite> sprInter;
    bool IsInteraction = false, isCanBaiNian = false, isOpenMain = false, isOpenedSubMenu = false;
    bool closingForAnother = false, ringShown = false;
    std::vector<Ref<Node>> waitOpenList, openList;
    int openIdx = 0, closeCnt = 0, closingType = 0;
    std::int64_t openedFrame = -1;
    Ref<InterMenu> openMenu;
    RoutineHandle ring;
    /// The windows below the screen's middle, such as the park's chat, looked for again as the chat says that what it
    /// covers has changed.
    std::vector<Rect> lowWindows;
    bool lowWindowsKnown = false;
    Ref<Node> btnCloseMenu;
    Vec3 ringCloseAt{0};
};

}  // namespace tamsel
