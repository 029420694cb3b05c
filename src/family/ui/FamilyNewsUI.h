// The three lists behind the declaration tab: the declaration with the notices, the message board, and the
// family's dynamics. Each asks its list again when pulled past its head.
#pragma once

#include "engine/scene/Node.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;
class FamilyNoticeData;
class FamilyMsgBoradData;
class FamilyDynamicData;

/// A row of a text list: its content, its time and its background.
class FamilyNewsItem : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;

protected:
    void Show(const std::string& content, const std::string& time, int realIdx, bool boardColours);

    Ref<Label> lbContent, lbTime;
    Ref<Sprite> sprBg;
};

class FamilyNoticeItem final : public FamilyNewsItem {
public:
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
};

class FamilyMsgBoradItem final : public FamilyNewsItem {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    Ref<Label> lbName;
    Ref<Picture> icon;
    Ptr<FamilyMsgBoradData> msgBoradData;
};

class FamilyDynamicItem final : public FamilyNewsItem {
public:
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
};

/// A page with one list of the player's family, served from the five-minute cache.
class FamilyNewsPage : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    virtual void Show(const Ptr<FamilyInfoData>& info);
    virtual void RequestDatas() = 0;

protected:
    void Start() override;
    /// Back to its head, with no rows.
    void ResetList();
    void ShowCached(const char* cmd);

    Ref<TsUIWrapContent> wrapContent;
    Ref<ScrollView> uiPanel;
    Ref<Node> emptyNote;
    Ptr<FamilyInfoData> infoData;
};

class FamilyNoticeUI final : public FamilyNewsPage {
public:
    static constexpr int DECLARATION_LIMIT = 50, PUBLIC_NOTICE_LIMIT = 50;

    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info) override;
    void RequestDatas() override;
    void FreshUI(BaseDto& dto) override;

private:
    void OnCLickBtn(Node& button);
    void CallBackPublicNotice(const std::string& text);
    void CallBackModifyDeclaration(const std::string& text);

    Ref<Label> lbDeclaration;
    Ref<Node> btnModifyDeclaration, btnPublicNotice;
};

class FamilyMsgBoradUI final : public FamilyNewsPage {
public:
    static constexpr int LIMIT_LEAVE_MSG = 50;

    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info) override;
    void RequestDatas() override;
    void FreshUI(BaseDto& dto) override;

private:
    void OnClickBtn();
    void CallBackLeaveMsg(const std::string& text);

    Ref<Node> btnPublicMsg;
};

class FamilyDynamicUI final : public FamilyNewsPage {
public:
    void RequestDatas() override;
    void FreshUI(BaseDto& dto) override;
};

}  // namespace tamsel
