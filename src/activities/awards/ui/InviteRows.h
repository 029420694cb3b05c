// The rows of the invite panel: an invite slot with its friend's next award, and a super gift.
#pragma once

#include "activities/awards/LoginAwardsRecords.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class LoginAwardsUI;

// One slot of the panel: with a friend it offers the next award, without one it offers to invite.
// SetInviteData picks between the two.
class InviteItemSrc final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetInviteData(const Ptr<InviteItemData>& data);
    void EnableAwardIcon(bool enable);

private:
    // An entry with a user record but no id counts as empty too. DrawFriend relies on this test
    // before it reads userData.
    bool IsEmpty() const { return !mData || !mData->userData || mData->userId.empty(); }
    const InviteAwardsProp* NextAward() const;
    void DrawEmpty(int claimed);
    void DrawFriend(const InviteAwardsProp* award);
    void OnClickAward();
    void OnClickInvite();
    void AwardReplied(BaseDto& dto);

    Ref<Picture> awardIcon, userImg;
    Ref<Label> awardLevel, userLevel, userId;
    Ref<Node> bGeted, addSprite, lvBox;
    Ptr<InviteItemData> mData;
    // While true, taps on the award of a filled slot are ignored.
    bool IsInGetAwardState = false;
};

class SuperInviteGiftSrc final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Init(const SuperInviteAwardsProp* data);
    void EnableAwardIcon(bool enable);
    int GetLevelMatchedInvitedFriend(const SuperInviteAwardsProp& data) const;

private:
    bool IsClaimed() const;
    void OnClickSuperAward();
    void Replied(BaseDto& dto);

    Ref<Label> condition;
    Ref<Picture> icon;
    // Null until Init gets a record, and again when it gets null; taps are then ignored.
    const SuperInviteAwardsProp* mData = nullptr;
};

}  // namespace tamsel
