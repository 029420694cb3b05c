// Teaches one pet one command, by voice or by gesture: progress, energy, the speak button and training cookies.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "common/Hook.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;
class PetData;
class PracticeData;
class PracticeDto;
class ShopItem;
class UserData;
enum class TrainType;

class TrainUI final : public TsBaseUI {
public:
    static constexpr char COOKY_NORMAL[] = "20301001", COOKY_SPECIAL[] = "20301002";

    /// The one inside the training panel.
    static Ref<TrainUI> i() { return instance; }

    // What the house and its items answer.

    /// The room's camera, through which the pet's head is found on the screen.
    static inline Hook<Ref<Node>()> RoomCamera;
    /// Builds the scene object of a cookie at a place, and hands it on once it is built.
    static inline Hook<void(const Ptr<BagItem>& cookie, Vec3 at, std::function<void(Ref<Node>, const std::any&)> made)>
        MakeCookie;

    void Bind(Binder& bind) override;
    /// What the server said to a lesson, a cookie or a word: only shown here, the manager has taken it in.
    void Trained(PracticeDto& reply);
    void FreshLanguage() override;

    void Init(Ptr<UserData> userData, Ptr<PracticeData> practiceData, Ptr<PetData> petData);
    void UpdateWhenChange();
    void UpdateProgress(int curValue, int maxValue);
    /// Whether that way is learned already, which the player is told.
    static bool IfFinishCurrTrain(const Ptr<PetData>& petData, const Ptr<PracticeData>& practiceData,
                                  TrainType trainType);
    bool IfFinishCurrTrainWhenTrain(const Ptr<PetData>& petData, const Ptr<PracticeData>& practiceData);
    void WaitToDoAction();
    Ptr<PracticeData> GetTrainPracticeData() const { return practiceData; }
    bool IsShown() const;

    // The cookie panel.
    bool IsForward() const;
    void OnclickCover();
    /// A tap beside the window slides the cookie drawer back in, while a dog trains and the drawer is out.
    static void CloseOnTap();
    /// The drawer's own arrow: it slides the drawer out, or back in when it is out.
    void OnClickArrow();
    void ShowCooky();
    void ActiveCooky();
    void DisableCooky();
    /// Plays the shape for the player to copy, while the gesture is half learned or less.
    void ShowGesture();

    bool isTrain = false;  ///< The pet is still performing an attempt that counted.

private:
    void Awake() override;
    void Start() override;
    void OnClickBack();
    void OnPressSpeak(bool down);
    void OnClickSpeak();
    void OnReleaseSoundOpen();
    void FinishSoundRegonize();
    void OnClickSwitch();
    void OnClickRecord();
    void DownLoadRecord();
    void OnClickCookyNormal() { ShowBuyCookyHint(COOKY_NORMAL); }
    void OnClickCookySpecial() { ShowBuyCookyHint(COOKY_SPECIAL); }
    void ShowBuyCookyHint(const std::string& itemId);
    void CallBackBuyCooky(const Ptr<ShopItem>& row);
    void CallFinishTpCooky();
    void ShutCooky();
    void FlyCooky(const std::string& itemId);
    void CreateItemCallback(Ref<Node> cookie, const std::any& param);
    void OnCookyCaught();
    Routine WaitingToDoAction();
    Routine Demonstrate(int steps);
    Routine ToEat();
    void ToDestoryCooky();

    Ptr<PracticeData> practiceData;
    Ptr<PetData> petData;
    Ptr<UserData> userData;

    Ref<Button> btnBack, soundOpen, btnRecord, btnCookyNormal, btnCookySpecial;
    Ref<Node> soundRecord, goBoxCollider, tpCooky, sprArr, tfCooky;
    Ref<Sprite> sprGesture, sprIcon;
    Ref<Label> lbName, lbFinish, labEnergy;
    Ref<Label> labCookyNormal, labCookyNormalDesc, labCookySpecial, labCookySpecialDesc;
    Ref<ProgressBar> sliderProgress;

    std::vector<Vec2> points;
    size_t cur = 0;
    static inline Ref<TrainUI> instance;
};

}  // namespace tamsel
