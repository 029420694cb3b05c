// The public-notice window: the system's announcements and the players' street board in two tabs. A player pins a
// notice for five bones; the official account also announces and takes notices down.
#pragma once

#include <string>

#include "social/notice/PublicNoticeMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct TabParam;

class PublicNoticeItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void HideBtns();

    void OnClickItem();
    void OnClickView();
    void OnClickVisit();
    void OnClickDel();

    Ref<Picture> icon;
    Ref<Label> labContent, time;
    Ref<Node> objBtns;
    Ref<Button> btnView, btnVisit, btnDel;
    Ref<Sprite> spriteBg;
    Ptr<PublicNoticeData> noticeData;

private:
    void InitTxt();
    void CallBackDelMessage();
};

class PublicNoticeUI final : public TsWindow<PublicNoticeUI> {
public:
    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;
    void FreshUI(const TabParam& param);
    void FreshUI(BaseDto& dto) override;
    void FreshUILocal(BaseDto& dto);
    void ShowNotice(const std::string& type);
    void RequestDatasNeedLimitTime();
    void RequestDatasNotNeedLimitTime() { RequestDatas(false); }
    void RequestDatas(bool limitTime);
    void OnClickPublish();
    void HideAllBtns();
    void OnClickClose() { GC(); }

    const std::string& CurType() const { return curType; }

    Ref<Button> btnPublish;
    Ref<TsUIWrapContent> uiWrapContent;

private:
    void Start() override;
    void CallBackConfirmPublish();
    void CallBackPublish(const std::string& text);
    /// The player's bones do not pay for a notice.
    static void TellNoBones();

    std::string curType;
};

}  // namespace tamsel
