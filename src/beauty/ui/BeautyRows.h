// The rows of the contest window's lists: a place in the rank list, a dog that may be signed up, and a vote cast or
// received.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BeautyData;

/// Visits the owner of an entry: the player's own house, or another's by user id.
void VisitContestant(int userId);

class BeautyWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetBtnState(bool isShow);
    void DoVisit();

    void OnClickRow();
    void OnClickCheck();

    Ref<Label> id, userName, userPoints, signUpNO;
    Ref<Node> btns;
    Ref<Button> btnCheck, btnVisit;
    Ptr<BeautyData> itemData;
};

class BeautyPetWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetFlagState(bool isShow);

    void OnClickFlag();

    Ptr<BeautyData> mData;
    Ref<Sprite> petHead, sexFlag;
    Ref<Label> lblHunxue, lblPetName;
    Ref<Node> objFlag, flag;
};

class BeatyVoteWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void ShowBtnVisit(bool isShow);
    void DoVisit();

    void OnClickRow();

    Ref<Picture> texIcon;
    Ref<Label> lblContent, lblTime;
    Ref<Button> btnVisit;
    Ptr<BeautyData> itemData;
};

}  // namespace tamsel
