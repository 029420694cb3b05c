// The broad jump's ranks: every player's best length, best first, and the player's own place; and what opens them
// from a scene.
#pragma once

#include <vector>

#include "petai/Petai.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct BroadJumpInfoData;

/// One player of the ranks: place, house, name and length; with a way to ask them to be friends.
class BroadJumpWrapAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

    Ref<Sprite> sprBg;
    std::vector<Ref<Label>> lbs;

private:
    void OnClickAddFrd();

    Ptr<BroadJumpInfoData> mData;
};

class BroadJumpEntryUI final : public TsWindow<BroadJumpEntryUI> {
public:
    static void OpenUI();
    void Bind(Binder& bind) override;
    void UpdateMyInfo();

    Ref<Label> lbRank;
    Ref<TsUIWrapContent> wrapContent;

private:
    void Start() override;
    void OnClickClose();
};

/// A thing placed in a scene that opens the ranks when it is tapped: the scene's touch handler hands it the tap.
class BroadJumpEntry final : public ItemBaseFG {
public:
    std::string GetKey() override { return "broadjump"; }
    bool CallOnTap() override;
};

}  // namespace tamsel
