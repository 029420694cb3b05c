// The members tab: the member list, where members visit one another and ask for friendship; the position list,
// where those with the powers raise, demote, fire and hand the family over; and the join requests.
#pragma once

#include "engine/scene/Node.h"
#include "family/FamilyConst.h"
#include "family/FamilyData.h"
#include "family/ui/FamilyParts.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;
class FamilyMemData;
class FamilyRequestData;

/// What the member rows share: the player's level, name, donation, position and head.
class FamilyMemRow : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowMember(const Ptr<FamilyMemData>& member);

    // The base holds the member, so the member row and the position row keep their element in the
    // same field and differ in the buttons they add.
    Ptr<FamilyMemData> memData;
    Ref<Label> lbLv, lbName, lbDonateMoney, lbPosition;
    Ref<Sprite> sprPosition, sprBg;
    Ref<Picture> icon;
};

class FamilyMemItem final : public FamilyMemRow {
public:
    // One reference for the class, not one for each row: all member rows see the same `current`,
    // while position rows and request rows have a `current` of their own class.
    static inline Ref<FamilyMemItem> current;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    void OnClickItem();
    void OnClickBtn(Node& button);
    void HideBtns();

    Ref<Node> btnAddFrd, btnVisit;
};

class FamilyPositionItem final : public FamilyMemRow {
public:
    static inline Ref<FamilyPositionItem> current;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    void OnClickItem();
    void OnClickBtn(Node& button);
    void FreshBtns();
    void HideBtns();
    // Raising and demoting are one operation with opposite signs, +1 and -1, so a rule added in
    // ChangePosition holds for both.
    void CallBackRaise(const Ptr<FamilyMemData>& member) { ChangePosition(member, +1); }
    void CallBackDemotion(const Ptr<FamilyMemData>& member) { ChangePosition(member, -1); }
    void ChangePosition(const Ptr<FamilyMemData>& member, int step);

    bool isRequest = false;
    Ref<Node> btnRemove, btnRaise, btnDemotion, btnTransfer;
};

// Derives from TsWrapItemAttr and not from FamilyMemRow, because its element is a
// FamilyRequestData: the widgets it has in common with a member row are fields of its own and need
// a binding of their own.
class FamilyRequestItem final : public TsWrapItemAttr {
public:
    static inline Ref<FamilyRequestItem> current;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    void OnClickItem();
    void OnClickBtn(Node& button);
    void HideBtns();

    Ptr<FamilyRequestData> requestData;
    Ref<Label> lbLv, lbName, lbContent;
    Ref<Picture> icon;
    Ref<Sprite> sprBg;
    Ref<Node> btnAgree, btnIgnore;
};

/// A list of the player's family in one of the members tab's pages.
class FamilyMemListPage : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

protected:
    void ResetList();
    void ShowMembers(FamilyMemRequestType order);

    Ref<TsUIWrapContent> wrapContent;
    Ref<ScrollView> uiPanel;
    Ptr<FamilyInfoData> infoData;
};

class FamilyMemUI final : public FamilyMemListPage {
public:
    void Show(const Ptr<FamilyInfoData>& info);
    /// Draws the members as they were last heard of, while the page shows.
    void Redraw();
    void FreshUI(BaseDto& dto) override;
};

class FamilyPositionUI final : public FamilyMemListPage {
public:
    void Show(const Ptr<FamilyInfoData>& info);
    void FreshUI(BaseDto& dto) override;
    // Firing and handing over go through one Send and differ in the command alone.
    void CallBackFireMem(const Ptr<FamilyMemData>& member) { Send(member, FamilyConst::CMD_FIRE_MEM); }
    void CallBackTransfer(const Ptr<FamilyMemData>& member) { Send(member, FamilyConst::CMD_TRANSFER_FAMILY); }

private:
    void FreshDatas() { ShowMembers(FamilyMemRequestType::Position); }
    void Send(const Ptr<FamilyMemData>& member, const char* cmd);
};

// Overrides Bind because it adds emptyNote, a note that the base page doesn't have.
class FamilyRequestUI final : public FamilyMemListPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);
    void RequestDatas();
    void FreshUI(BaseDto& dto) override;
    void CallBackAgree(const Ptr<FamilyRequestData>& request) { Send(request, FamilyConst::CMD_AGREEE_REQUEST); }
    void CallBackIgnore(const Ptr<FamilyRequestData>& request) { Send(request, FamilyConst::CMD_IGNORE_REQUEST); }

private:
    void Start() override;
    void Send(const Ptr<FamilyRequestData>& request, const char* cmd);

    Ref<Node> emptyNote;
};

class FamilyMemTotalUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);

    // Public because the profile window reaches through to memUI and calls Redraw when it
    // refreshes the family's details.
    Ref<FamilyMemUI> memUI;
    Ref<FamilyPositionUI> positionUI;
    Ref<FamilyRequestUI> requestUI;

private:
    // Tabs::Choose refuses the tab that is already current. Forgetting it when the page is hidden
    // lets that same tab be chosen again at the next showing.
    void OnDisable() override { tabs.Forget(); }
    void OnClickBtn(Node& button);
    void SwitchBtn(const Ref<Node>& button);

    Ref<Node> btnMem, btnPosition, btnRequest;
    Ptr<FamilyInfoData> infoData;
    // Separate from the profile's own Tabs, so a choice here leaves the profile's chosen tab
    // alone.
    FamilyParts::Tabs tabs;
};

}  // namespace tamsel
