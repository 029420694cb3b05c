// The bar at the top of the head-up display: who is shown, level, power, care and money, and its buttons.
#pragma once

#include <string>

#include "common/Hook.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"
#include "world/Location.h"

namespace engine {
class Texture;
}

namespace tamsel {

class UserData;

/// A part of MainUI.
class UserUI final : public TsBaseUI {
public:
    static Ref<UserUI> i() { return ins; }

    /// The gifts (the day's awards at the own place), the news, and the making of a puppy.
    static inline Hook<void()> OpenGifts, OpenNews, OpenBabyCreate;

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    /// Shows this player: the player's own record in the own house, somebody else's elsewhere.
    void FreshUserUI(const Ptr<UserData>& userData);
    /// Shows the player's own record again.
    void FreshUserUI();
    /// A null texture is ignored.
    void FreshHeadImg(const Ptr<Texture>& tex);
    void ShowMoney();
    /// Keeps the money shown as it is until let go, when it shows the player's own again.
    void HoldMoney(bool held);
    void OnClickPropPanel();
    Ref<Node> EnergyLblTrans() const;

    Ptr<UserData> m_UserData;
    std::string PHOTO_PATH;

    /// The head picture of `shown` has arrived; it is dropped when the bar shows somebody else by now.
    void GetHeadCallback(const Ptr<UserData>& shown, const Ptr<Texture>& tex);

private:
    void Awake() override;
    void OnDestroy() override;

    void OnUserGoldChanged(int val);
    void OnUserBoneChanged(int val);
    void OnUserBindBoneChanged(int val);
    void OnUserCareChanged(int val);
    void OnUserLevelChanged(int val);
    void OnUserPowerChanged(int val);
    void OnUserExpChanged(bool bChange);
    void OnLocChanged(Location loc);
    void SetGiftSprite(const std::string& name);
    void ShowMyMoney();

    void OnClickUserPhoto();
    void OnClickGift();
    void OnClickNews();
    void OnClickAddGold();
    void OnClickAddBone();
    void OnClickAddPower();
    /// The hearts: what they are and how they are earned.
    void OnClickCare();
    void OnClickOneBaby();
    /// The button that mates all pairs at once shows at home, for VIPs of level 4.
    void ShowOneBaby(Location loc);
    void OnClickDiary();
    void OnClickTakePhoto();
    Routine CapturePhoto(std::string path);
    Routine CopyPhoto(std::string path);

    static inline Ref<UserUI> ins;

    Ref<Label> userName, gold, bone, bindBone, userPower, userLevel, userCare;
    Ref<Button> giftBtn;
    Ref<Node> objGift, objPhoto, btnOneBaby;
    Ref<Node> giftCaption;  ///< says what the gift button does in somebody else's house
    Ref<Picture> head;
    Ref<Node> addMoneyBtn, addBoneBtn, addEnergyBtn;
    Ref<Node> normalPanel, otherPanel;
    Ref<ProgressBar> userExpBar;
    bool moneyHeld = false;
};

}  // namespace tamsel
