// The message board of the house being visited, on its own: the messages, with the owner's clear button, and a
// dialog of its own to write on it.
#pragma once

#include <string>

#include "social/news/ui/NewsAndBoradUI.h"

namespace tamsel {

/// Writing on the board: a line of text for its owner, cleared or published.
class MsgBoradDialog final : public TsBaseUI {
public:
    static constexpr int INPUT_LIMIT = 50;

    void Bind(Binder& bind) override;
    /// Nothing without an owner; `hintInputText` greys the empty input.
    void Open(const Ptr<UserData>& data, const std::string& hintInputText);

    void OnClose();
    void OnClear();
    void OnClickAddFrd();
    void OnPublish();

    Ref<TextInput> input;
    Ref<Button> labClear, labPublish, btnAddFrd;
    Ptr<UserData> userData;  ///< The board's owner.
};

class MsgBoradUI final : public TsWindow<MsgBoradUI>, public BoardWindow {
public:
    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void FreshUILocal(BaseDto& dto);
    void RequestDatas(bool limitTime);
    void RequestDatasNeedLimitTime() { RequestDatas(true); }
    void RequestDatasNotNeedLimitTime() { RequestDatas(false); }

    void HideAllBtns() override;
    void OpenViewDialog(const Ptr<MsgBoradData>& data) override;
    void AddToBlackList(const Ptr<MsgBoradData>& data) override;
    void DelMsg(const Ptr<MsgBoradData>& data) override;
    void OpenLeaveMsgDialog(const std::string& hintTxt) override;
    void OnLeaveMsg();
    void OnClickClearMsg();
    void OnClickClose() override { GC(); }
    /// The call-back of this window's board requests.
    ParamDtoDelegate Reply();

    Ref<TsUIWrapContent> uiWrapContent;
    Ref<Node> itemPanel, boardEmpty;
    Ref<MsgBoradDialog> replyDialog;
    Ref<Button> btnLeaveMsg, btnClear;
    Ref<MsgViewDialog> msgViewDialog;

private:
    void Start() override;
};

}  // namespace tamsel
