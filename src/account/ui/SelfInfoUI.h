// A player's profile. Its owner can edit it, change its picture, and go on to the kennel or adopt a dog.
#pragma once

#include <array>

#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class BagItem;
class ChangeAbleInput;
class InputAblePair;
class PetData;
class SexChange;
class SingleNameValue;
class TsUIWrapContent;
class UserData;

class SelfInfoUI final : public TsWindow<SelfInfoUI> {
public:
    static void Open(Ptr<UserData> userData);

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;

    bool HasModify() const;
    /// True if nothing is unsaved. Otherwise the player is asked, and either saves or closes the window.
    bool MayLeave();

    // Where the profile leads. Each window that opens comes back to the profile when it closes.

    static inline Hook<void()> OpenAdopt, OpenStorage, OpenAchievements;
    /// Opens the shop at the card that makes room for one more dog.
    static inline Hook<void()> BuyAdoptCard;
    /// Uses an item of the bag on a dog; the bag gives it back if the server refuses.
    static inline Hook<void(Ptr<BagItem> item, Ptr<PetData> pet)> UseItem;
    static inline Hook<void(Ptr<Texture> picture)> ViewPicture;
    /// Whether the player may ask somebody else to be their friend.
    static inline Hook<bool(int userId)> MayAddFriend;
    static inline Hook<void(int userId)> AddFriend;
    static inline Hook<bool()> OffersVip;
    static inline Hook<void()> OpenVip;

private:
    void Start() override { Init(); }
    void Init();
    void ShowProfile();
    void ShowPets();
    bool IsMine() const;
    std::array<Ref<ChangeAbleInput>, 4> Lines() const;

    void Modify();
    void CancelModify();
    bool CheckEdits();
    void OnSave();
    void CallConfirmSave();

    void Close();
    void OnclickStorage();
    void OnClickAchieve();
    void OnClickVip();
    void OnClickAdd();

    // The head picture (SelfInfoHead.cpp).
    void ShowHead();
    void OnClickModifyHead();
    void ViewLargeHead();
    void PickPhoto();
    // An upload goes on even if the window closes.
    static void SelectPhotoCallBack(BaseDto& dto);
    static Routine UploadSoon(std::string imgPath);
    static void UploadOk(BaseDto& dto);
    static void ShowLocalHead(const std::string& relativePath);

    Ptr<UserData> userData;

    Ref<Label> lbLv, doorNum, lbAdoptNum;
    Ref<SexChange> sexChange;
    Ref<ChangeAbleInput> sign;
    Ref<InputAblePair> nickName, address, birthday;
    Ref<SingleNameValue> family;
    Ref<TsUIWrapContent> uiWrapContent;
    Ref<Picture> icon;
    Ref<Sprite> vipLvSprite;
    Ref<Node> objNormal, objEdit, cameraBadge, goBtnAchieve, vipObj, btnAddFriend, btnVip;
};

}  // namespace tamsel
