// A player's profile. Its owner can edit it, change its picture, and go on to the kennel or adopt a dog.
#pragma once

#include <array>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class ChangeAbleInput;
class InputAblePair;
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
    Ref<Node> objNormal, objEdit, cameraBadge, goBtnAchieve, vipObj;
};

}  // namespace tamsel
