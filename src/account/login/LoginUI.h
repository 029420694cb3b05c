// The window for a player without a remembered account: register, log in, or recover a password.
#pragma once

#include "account/login/SignInForm.h"
#include "common/Value.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class LoginDto;

class LoginUI final : public SignInForm<LoginUI> {
public:
    static constexpr float LongAgo = -9999;

    void Bind(Binder& bind) override;
    void GC() override { RemoveUI(); }
    bool isAct() const { return GetNode().IsActive(); }

    /// The real time of the last attempt. After a failure the loading window sets it back, to allow another at once.
    float preLoginTime = LongAgo;

private:
    void Start() override;
    void Show(Ref<Node> panel);

    void CallChangeToMain() { Show(tfMain); }
    void OnClickBtnNew();
    void OnClickBtnExist() { Show(tfAccount); }
    void OnClickFind() { Show(tfFindPWD); }
    void OnClickBtnChangeLanguage();
    void OnClickQuit();

    void OnClickBtnLogin();

    void OnClickNewConfirm();
    void OnRegisterSuccessCallback(LoginDto& dto);
    void ShowWelcomeGifts(const JsonTable& money);
    void OnClickRegisterOK();

    void OnClickBtnFindOK();
    bool CheckRecovery();
    void FindPswFreshUI(BaseDto& dto);

    float nowClickFindTime = LongAgo;

    Ref<Node> tfMain, tfAccount, tfNewAcount, tfRegisterEnd, tfFindPWD;
    Ref<Node> tfBtnChgLanguage, genderRow;
    Ref<TextInput> inputAccount, inputPWD, inputNewNickName;
    Ref<TextInput> inputFindAccount, inputFindPlate, inputFindPsw, inputFindPswRepeat;
    Ref<Toggle> toggleNewMale, toggleNewFemale;
    Ref<Label> lblPlateVal, lblGiftGold, lblGiftBones;
};

}  // namespace tamsel
