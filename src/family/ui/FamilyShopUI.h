// The family shop: a changing set of items that each member may buy once, once the family's level reaches theirs.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;

class FamilyShopItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetItemId(const std::string& id);
    const std::string& ItemId() const { return itemId; }

private:
    void OnClickItem();
    void OnClickOK();
    void ShowSold(const std::string& id);

    std::string itemId;
    Ref<Label> lblMoney, lblName;
    Ref<Picture> ttIcon;
    Ref<Node> spSaleOut;
};

class FamilyShopUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);

private:
    void Start() override;
    void OnDestroy() override;
    void FreshItems();

    Ptr<FamilyInfoData> infoData;
    Ref<Label> lblBone, lblBindBone;
    std::vector<Ref<FamilyShopItem>> items;
};

}  // namespace tamsel
