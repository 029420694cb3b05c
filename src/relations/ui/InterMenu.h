// The entries of the interaction ring: a main entry for each group of the interaction table, and the actions of its
// group, each driven by one row. An action is checked in a fixed order (the relation's level, power, the relation's
// stage, the park) before it changes the value and lets the dogs play it.
#pragma once

#include <map>
#include <vector>

#include "relations/InterData.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class InterSubMenu final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Init(const InterXmlData* row, Ptr<InterData> pair);
    /// Greyed below the row's level, but still tappable so that a tap can say why.
    void Fresh();

    int index = 0;  ///< The slot in its group, which is the row's id.
    const InterXmlData* xmlData = nullptr;
    Ptr<InterData> interData;

private:
    Ref<Button> button;
};

class InterMenu final : public TsBaseUI {
public:
    /// Where each group's button rests, by group.
    static const std::array<Vec3, 4> interPosArr;

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;

    void Init(Ptr<InterData> pair);
    void Reset();
    void Fresh();
    /// Shows or hides the group's entries.
    void ShowSubMenu(bool isShow);
    /// Whether the action was handled: started, or stopped by the park with its own hint.
    bool DoSomething(InterSubMenu& entry);
    /// The relation's stage allows the action; otherwise the player is told what comes first.
    bool CanInteract();

    int type = 0;  ///< The group, which is also the entry's place among the window's.
    Ref<Node> menu, subMenu;
    std::vector<Ref<InterSubMenu>> subMenus;
    Ptr<InterData> interData;

private:
    void ClickMenu();
    void ClickSubMenu(Node& tapped);
    bool DoMating(const InterXmlData& row);
    /// A gift carries the request for the next stage.
    void OnSendGift();
    void SendGift();
    /// The other owner's record has come.
    void SendGetUserMsgCallback(BaseDto& dto);

    const std::map<int, InterXmlData>* xmlDataDic = nullptr;
};

}  // namespace tamsel
