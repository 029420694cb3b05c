// The travel entry: the countries with their locks, the player's travel level and points, the souvenir sets of the
// chosen country, its tickets, and the go button that pays the entry with tickets or bones and opens the board.
#pragma once

#include <string>

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class TravelCountryData;

class TravelUI final : public TsWindow<TravelUI> {
public:
    static void OpenUI();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    /// The souvenir sets and the tickets again, after a combination.
    void FreshUI();
    using TsBaseUI::FreshUI;

    void SelectType(int mapId);
    void TicketGo();
    /// The entry paid with bones.
    void ConfirmEnter();
    void ConfirmTicketEnter();
    void EnterCallBack(BaseDto& dto);
    /// Sets the journey's map and opens its board.
    void EnterMap(int mapId);
    void OpenScene();
    void OnClickHandBook();
    void OnClickCloseBtn();

    const Ptr<TravelCountryData>& Selected() const { return m_Data; }

private:
    void Start() override;
    void FillLevel();
    void AskForJourney();
    void OfferToResume(BaseDto& dto);
    /// Sends the entry, which takes what it is paid with as it leaves, and shows the waiting overlay while it goes.
    void SendEntry(int enterType);

    Ref<Node> m_objTicketGo;
    Ref<Label> m_lblTicketNum, m_lblUiTitle, m_lblSouvenirTitle, m_lblTravelCreditTitle, m_lblTravelCreditNum,
        m_lblTravelSignName;
    Ref<ProgressBar> m_spProgressBar;
    Ref<Picture> m_ticketTt;
    Ref<TsUIWrapContent> m_CountriesContent, m_CombinesContent;
    Ptr<TravelCountryData> m_Data;
};

/// The titles of travel levels 0 to 9; a higher level keeps the last.
const std::string& TravelLevelTitle(int level);

/// A country of the entry's list.
class TravelCountryUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void Select();
    void UnSelect();
    void OnClickItem();

    const Ptr<TravelCountryData>& Data() const { return m_Data; }
    bool bIsOpen = false;
    bool bIsLock = false;

private:
    Ref<Label> m_lblName, m_lblEnName, m_lblUnLock, m_lblOpenSoon;
    Ref<Picture> m_mapTexture;
    Ref<Sprite> m_Bg;
    Ref<Node> m_objUnlock, m_objOpenSoon;
    Ptr<TravelCountryData> m_Data;
};

}  // namespace tamsel
