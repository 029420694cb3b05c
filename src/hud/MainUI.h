// The head-up display over the house, the street, the park and the travel map, and the ring of places to go.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Hook.h"
#include "game/FreeScreen.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/Location.h"

namespace tamsel {

class NNPetAI;
class PetData;
class PetsUI;
class UserUI;

/// One destination that the location ring offers.
struct GotoElementData {
    GotoElementData(std::string name, Location destination) : iconName(std::move(name)), dest(destination) {}
    std::string iconName;
    Location dest;
};

/// A button of the location ring.
class GotoElementAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<GotoElementData>& data);
    void FreshLanguage() override;
    bool IsNoneAttr() const { return !attrData; }
    void OnClick();

    Ptr<GotoElementData> attrData;

    /// The player leaves a place away from the house for the house, or for the street.
    static inline Event<> LeftForHome, LeftForStreet;
    /// Opens the way into the park, for a player of the park's level.
    static inline Hook<void()> OpenParkLobby;

private:
    Ref<Label> caption;

    void GoToLobby();
    void GoToRoom(Location room);
    void GoToStreet();
    void GoToPark();
    void GoUpstairs();
};

/// The places that the display tells apart: the house, and the three places away from it.
enum class HudPlaces : std::uint8_t { Home = 1, Street = 2, Park = 4, Travel = 8, Everywhere = 15 };

constexpr HudPlaces operator|(HudPlaces a, HudPlaces b) {
    return static_cast<HudPlaces>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// When a button of the display shows: in these places, and there only while `when` holds.
struct HudShow {
    HudPlaces at = HudPlaces::Everywhere;
    bool (*when)() = nullptr;
    /// It stands in the option ring instead, which shows it with the others, whatever `at` says, and folds once it
    /// has opened its window.
    bool inOptions = false;

    bool ShowsIn(HudPlaces place) const {
        return (static_cast<std::uint8_t>(at) & static_cast<std::uint8_t>(place)) && (!when || when());
    }
};

/// A button of the display, by its name in the layout: the window of another feature that it opens, and when it
/// shows. Without `open` the display answers the click itself, and the line says only when it shows.
struct HudButton {
    const char* node;
    void (*open)();
    HudShow show = {};
};

/// Shown with MenuUI from the moment the house loads; hidden, never destroyed, when its layer is cleared.
class MainUI final : public TsWindow<MainUI, UILayerDef::FullScreenLayer> {
public:
    using GotoList = std::vector<Ptr<GotoElementData>>;

    /// The HUD is opened through the window manager only.
    static void OpenUI() {}
    /// The buttons that open other features' windows, with where and when each shows, and the places that the
    /// location ring offers from each place. src/app/Hud.cpp lists them.
    static inline std::vector<HudButton> Buttons;
    static inline std::map<Location, std::vector<GotoElementData>> Places;
    /// The table of the location ring.
    static std::map<Location, GotoList> GotoTable();

    /// The activity's window, once the activity has begun.
    static inline Hook<void()> OpenActivity;
    /// Asks the server for a puppy, for a player of VIP level 8 or more.
    static inline Hook<void()> AskForBaby;
    /// Offers to wash the dog in the park, at the price of the prop.
    static inline Hook<void()> OfferWash;
    /// The player is back in the street from the travel map.
    static inline Hook<void()> LeftTravel;
    /// Whether the distribution channel has a market.
    static bool showMarket();

    void Bind(Binder& bind) override;

    Ref<Node> getOptionBtn() const { return gotoBtnObj; }
    /// At the end of the start: the gift and online packages.
    void EnterGame();
    void HideBindBtn();
    /// The group in the top left corner, which ball play hides.
    Ref<Node> LeftTopGroup() const { return LeftTopAnchor; }
    void JustShowUserUI();
    void RevealMainUI();
    /// Hides what the open menu ring covers, or shows it again.
    void OnMenuUI(bool isClose);
    /// Hides the money in the top right corner while a panel stands over it, or shows it again.
    void SetMoneyCovered(bool covered);
    void SetTaskNotice(bool isVisible);
    void EnterStreet() { ShowIn(HudPlaces::Street); }
    void ExitStreet() { ShowIn(HudPlaces::Home); }
    void OnExitPark() { ShowIn(HudPlaces::Home); }
    void OnExitTravel() {}

    // Buffs, robots and prompts.
    void DoubleExp(bool on);
    void Hunli(bool on);
    void CareRobot(bool on);
    void GuardRobot(bool on);
    /// Reads both robots' end times again.
    void FreshRobotUI();
    void SetLeftFindPetsSprite(bool bActive);
    void SetRightFindPetsSprite(bool bActive);
    /// Shows the arrow on each side that has a dog to lead to, with that dog's face on it, and hides the other.
    void PointToPets(const Ref<NNPetAI>& left, const Ref<NNPetAI>& right);
    void FreshOnlinePackageText(const std::string& txt);
    void SetOnlinePackageON();

    // The location ring.
    void SetGotoElementsAttrs(const GotoList& datas);
    void SetGoToSprite(Location loc);
    void SetGotiSprite(const std::string& name);
    void OnClickGoTo();
    void GotoBtnReset();

    /// Opens the training window for this dog.
    void OpenPractice(const Ptr<PetData>& pet);

    /// The stretch of the screen that the display leaves open (FreeScreen::OpenBand). It is measured again in each
    /// frame that asks, and again as nodes come, go or are switched meanwhile: measuring goes through every widget
    /// of the display, and pick-ups alone ask for it again and again.
    FreeScreen::Band OpenBand();

    Ref<UserUI> userUI;
    Ref<PetsUI> petsUI;
    /// Where the power counter stands; the floating numbers hang under it.
    Ref<Node> m_powerObj;

    Location mCurrSpace = Location::None;
    bool isDoubleExp = false, inOptionState = false, isReverse = false, isInGotoState = false;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override { FitFeatures(); }

    /// Puts as many of the shown features' buttons as fit above what stands below them in the first column, the rest
    /// in the second, each in the layout's order, whenever the buttons shown or the place have changed.
    void FitFeatures();

    /// Shows the buttons of this place, its own and the listed ones.
    void ShowIn(HudPlaces place);
    void ShowListed();
    void OnSceneChanged(Location space);
    void LayoutBuffs(int shown);
    void FreshBuffNode();
    void StartEndTimer(int which, const DateTime& end);
    void SetTaskSprites(const char* sprite);
    Routine SwitchOffAt(int which, float seconds);
    void SetRobot(const Ref<Button>& button, const Ref<Sprite>& background, const std::string& sprite, bool on,
                  const std::string& onBackground);
    void PlayGotoTweens(bool forwards);

    // Buttons.
    void OnClickOption();
    void OnOptionTweenFinish();
    /// Folds the option ring once one of its entries has opened its window, without the ring's sound.
    void FoldOptions();
    void FoldOptionTweens();
    void OnClickBuffBg();
    void OnClickTask();
    void OnClickListed(const HudButton& button);
    void ListenToButtons();
    void OnClickAudio();
    void OnReleaseSoundOpen();
    void OnPressAudio(bool down) { down ? OnClickAudio() : OnReleaseSoundOpen(); }
    void OnClickDoubleExp();
    void OnClickHunLi() {}
    void OnClickOnLinePackageBtn();
    void OnlinePackageCallback(BaseDto& dto);
    void OnClickStar5();
    void OnClickStar5OK();
    void OnClickReqBaby();
    void OnClickHelp();
    void OnClickActivity();
    void OnClickWater();
    void OnClickLeftFindPetsBtn() { FindPet(leftPet); }
    void OnClickRightFindPetsBtn() { FindPet(rightPet); }
    /// Turns the view to the dog and hides both arrows.
    void FindPet(const Ref<NNPetAI>& pet);
    static void PointTo(const Ref<Node>& arrow, const Ref<Sprite>& face, const Ref<NNPetAI>& pet);

    std::map<Location, GotoList> gotoDestDic;
    struct {
        std::int64_t frame = -1;
        std::uint64_t tree = 0;
        FreeScreen::Band band;
    } openBand;
    float buffBgWidth = 320;
    std::array<RoutineHandle, 3> endTimers;
    HudPlaces place = HudPlaces::Home;
    /// The listed buttons that the layout has, with their rules.
    std::vector<std::pair<Ref<Node>, HudShow>> listed;

    Ref<Node> objUserUI, objMainUI, hideWhenMenuOpen, LeftTopAnchor, RightTopAnchor;
    Ref<Node> features, moreFeatures;
    /// The features' buttons in the layout's order, and those that were shown when they were last placed, and where.
    std::vector<Ref<Node>> featureOrder, featuresPlaced;
    HudPlaces featuresPlacedIn = HudPlaces::Everywhere;
    Ref<Node> gotoBtnObj;
    Ref<Sprite> gotoBtn;
    Ref<Button> gotoButton;
    std::vector<Ref<GotoElementAttr>> gotoElementsAttrs;
    Ref<Button> taskBtn;
    Ref<Node> btnTask;
    Ref<Sprite> spriteTaskNotice;
    Ref<Node> mBtnOption;
    std::vector<Ref<Node>> optionElements;
    Ref<Node> buffNode, buffGrid;
    Ref<Sprite> buffsBg, rightMenuArrow;
    Ref<Node> mBtnStar5, mBtnAudio, mBtnHunli, mBtnWeiyang, mBtnShouhu, mBtnDoubleExp, mBtnActivity, mBtnMarket;
    Ref<Node> mBtnBinAccount, btnHelp, btnPackage, btnExchange, btnOnlinePackage, btnWater;
    Ref<Sprite> spOnlinePackage, feedRobotBg, guardRobotBg;
    Ref<Label> lblOnlinePackageTimeLeft;
    Ref<Node> findPetsLeft, findPetsRight;
    Ref<Sprite> findPetsLeftFace, findPetsRightFace;
    Ref<NNPetAI> leftPet, rightPet;  ///< where each arrow leads
};

}  // namespace tamsel
