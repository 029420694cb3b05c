// A gift received: who sent what with which words, and the answers to it: thanks, a gift in return, a yes or no to
// the relation that it asks for, a friend request or a visit. The thanks are written in a second dialog in the same
// window.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class GiftData;
class StdItem;

class GiftReceiveDialog final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Open(const Ptr<GiftData>& gift);

    void OnClickThksBack();
    void OnClickFeedBack();
    void OnClickSendGift();
    void OnClickAgree();
    void OnClickRefuse();
    void OnClickAddFrd();
    void OnClickVist();
    void OnClose();

    Ref<Button> btnThksBack, btnFeedBack, btnAgree, btnRefuse, btnSendGift, gameOAdd, objVisit;
    Ref<Label> lblNickName, lblLevel, lblItemName, lblWords, lblTime;
    Ref<Picture> texIcon, texHead;
    Ref<Node> sprLoverBg;
    Ptr<GiftData> giftData;
    std::string sendWord;
    Ptr<StdItem> stdItem;

private:
    void Awake() override;
    void ChekBtns();
};

class ThksBackedDialog final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Open(const Ptr<GiftData>& gift);

    void OnClickSendThksBack();
    void OnClear();
    void OnClickAddFrd();
    void OnClose();

    Ref<TextInput> input;
    Ref<Label> lblNickName, lblLevel;
    Ref<Button> gameOAdd;
    Ptr<GiftData> data;
};

class GiftReceiveUI final : public TsWindow<GiftReceiveUI> {
public:
    static inline Ptr<GiftData> giftData;

    static void OpenUI(const Ptr<GiftData>& gift);
    void ShowThksBackDialog();
    void BackToReceiveDialog();
    void ShowSendGift();
    void OnClose();

    void Bind(Binder& bind) override;

    Ref<GiftReceiveDialog> receiveDialog;
    Ref<ThksBackedDialog> thksBackedDialog;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tamsel
