// The send-gift window: gifts, flowers and the vases that flowers given earn, in three tabs; words to go with the
// gift; and the purse it is paid from. Opened for another player, or by the relations' menu for a dog's relation,
// whose gifts advance it.
#pragma once

#include <any>
#include <string>

#include "client/BaseDto.h"
#include "social/gift/GiftConst.h"
#include "social/gift/GiftMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;
class UserData;

/// The relation that the window is opened for, as the relations' menu hands it over.
struct GiftInterTarget {
    std::any inter;         ///< Handed back to `GiftMgr::SendGiftForAdvance`.
    std::string nickName;   ///< Of the other dog's owner.
    int relationCode = -1;  ///< GiftMgr::RelationCode of its state.
};

/// One gift of the list.
class GiftItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Init(const Ptr<BagItem>& gift);
    void OnClickIcon();
    /// Framed while it is the gift that a send would give.
    void ShowChosen(const Ptr<BagItem>& chosen);

    Ptr<BagItem> bagItem;
    Ref<Picture> texIcon;
    Ref<Sprite> sprPrice, sprVip, chosenFrame;
    Ref<Label> lblName, lblPrice;
    Ref<Node> objVip;
};

class GiftUI final : public TsWindow<GiftUI> {
public:
    static constexpr char USE_BIND_BONES_FIRST[] = "use_bb_first";  ///< The preference of the check box.

    static inline GiftType giftType = GiftType::HOME;
    static inline Ptr<UserData> tUserData;
    static inline GiftInterTarget tInterData;

    /// For another player, unless that player's guard robot keeps a stranger out.
    static void Open(GiftType type, const Ptr<UserData>& user);
    static void Open(GiftType type, GiftInterTarget inter);
    static void LoadUI(GiftType type);

    void Bind(Binder& bind) override;
    void OnSelect(const Ptr<BagItem>& gift);
    void FreshUI(BaseDto& dto) override;
    void OnClose();

    void OnClickGift() { SelectTab(GiftKind::Gift); }
    void OnClickFlower() { SelectTab(GiftKind::Flower); }
    void OnClickExchange() { SelectTab(GiftKind::Exchange); }
    void OnSend();
    void OnClickCheckbox(bool on);
    void OnClickHelp();
    void OnClickCloseHelp();

    int GiftId() const { return giftId; }
    const Ptr<BagItem>& Selected() const { return selBagItem; }
    bool IsSending() const { return isSending; }

private:
    void Start() override;
    void OnDestroy() override;
    void FreshList();
    std::vector<Ref<GiftItem>> Rows() const;
    void ShowChosen();
    void SelectTab(GiftKind kind);
    void ShowTab();
    void ShowMoney();
    void CallBackSend();
    /// Says why the gift was not sent or exchanged.
    static void Tell(GiftVerdict verdict, const BagItem& gift);

    int giftId = 0;
    Ptr<BagItem> selBagItem;
    bool isSending = false;
    bool isFirstUseBindBones = true;
    bool isFirstInited = true;

    Ref<Node> gridRoot, moneyGroup, creditGroup, helpPanel, tabs, btnFemale, btnMale;
    Ref<ScrollView> scrollView;
    Ref<Picture> selIcon;
    Ref<Label> lblName, lblGold, lblBone, lblBindBone, lblCredit, lblSend;
    Ref<TextInput> input;
    Ref<Toggle> toggleBindBones, tabGift, tabFlower, tabExchange;
};

}  // namespace tamsel
