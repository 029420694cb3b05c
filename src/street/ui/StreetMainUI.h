// The street's own buttons: the menu of the places that the street leads to, the search by plate, and the way home.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/UIState.h"
#include "ui/WidgetTypes.h"

namespace engine {
class TweenPosition;
}

namespace tamsel {

class StreetMainUI final : public TsBaseUI {
public:
    /// Where the menu's two groups stand when folded and when open.
    static constexpr Vec3 vMenuStart{0, 650, 0}, vMenuEnd{0, 0, 0};
    static constexpr Vec3 vLeftMenuStart{400, 0, 0}, vLeftMenuEnd{0, 0, 0};
    static constexpr float fDuraMenu = 0.4f;
    /// The charm show's level.
    static constexpr int LotteryLevel = 12;

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void InitUI();

    void OnBtnClick(Node& control);
    /// Return in the search box searches, as its button does.
    void OnSubmitFind();
    void OnHover(Node& control, bool over);

    void DoOpenMenu(bool open);
    /// The places' corner steps aside while a panel, such as the bag, stands over it, so that no caption peeks out
    /// below the panel.
    void CoverCorner(bool covered);
    void OnMenuTweenFinish();
    void DoOpenFind(bool open);
    void OnFindTweenFinish();

    /// Searches the plate typed, or tells what is wrong with it.
    void DoFind(std::string_view text);
    void DoRealFind(int plate);
    /// Searches a plate drawn from those in use.
    void DoRand();
    /// The street has had the last reply of a search.
    void FindFinish();
    static bool PlateIsValid(int plate);

    void GotoNotice();
    void GotoRace();
    void GotoRank();
    void GotoBeauty();
    void GotoLottery();
    void GotoFamily();
    void GotoTravel();

    UIState m_MenuState = UIState::Close, m_FindState = UIState::Close;

    Ref<Node> menuCorner;
    Ref<Button> m_BtnMenu;
    Ref<Node> m_BtnParent, m_BtnLeftParent;
    Ref<Button> m_BtnNotice, m_BtnRace, m_BtnRank, m_BtnBeauty, m_BtnLottery, m_BtnFamily, m_BtnTravel;
    Ref<Node> m_gFind;
    Ref<Button> m_BtnFind, m_BtnCloseFind, m_BtnRand;
    Ref<TextInput> m_InputFind;
    Ref<Sprite> m_BtnFindBg;
    Ref<Button> m_BtnBackHome;

private:
    void Awake() override;
    void Start() override;
    void SlideMenu(Vec3 menuFrom, Vec3 menuTo, Vec3 leftFrom, Vec3 leftTo);
    void ShowMenuButtons(bool shown);
    static void HideTip();
    /// Moves the search button along x, to keep it clear of a notch while the search is folded.
    void MoveFindButton(int step);

    Ref<TweenPosition> findTween;
};

}  // namespace tamsel
