// The pet depot: moves pets between the depot and the floors of the house, and saves the new places in one go.
#pragma once

#include <utility>
#include <vector>

#include "common/Hook.h"
#include "ui/TsTabButton.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PetData;

/// A pet and the place that the window gives it, until the server has agreed.
class StorageData final : public TsWrapItemData {
public:
    Ptr<PetData> petData;
    int curStoreType = 0;
};

class StorageItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void HideBtns();

private:
    void OnClickItem();
    void OnClickUpStair() { MoveTo(2, true); }
    void OnClickDownStair() { MoveTo(1, true); }
    void OnClickPutIn() { MoveTo(100, true); }
    void OnClickGetOut();
    void MoveTo(int place, bool fromTop);

    Ref<Sprite> sprIcon, sprSex;
    Ref<Label> labName, labLv;
    Ptr<StorageData> storageData;
    Ref<Node> btns, goShowBaby;
    Ref<Button> btnGetOut, btnPutIn, btnUpStair, btnDownStair;
};

class StorageUI final : public TsWindow<StorageUI> {
public:
    /// `bIsOpenSelfUI`: opened from the player's profile, which opens again when this closes.
    static void OpenUI(bool bIsOpenSelfUI);

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void GC() override;

    void Refresh(bool reset);
    void HideBtns();
    int GetCurSelStoreType() const { return curSelStoreType; }
    std::vector<Ptr<StorageData>> GetPetDatas(int store) const;
    bool HasChange() const;
    /// Each dog of the list with the place that the player has given it.
    std::vector<std::pair<Ptr<PetData>, int>> Places() const;

private:
    void Start() override;
    void OnClickTab(const TabParam& tab);
    void OnClickSave();
    void OnSave();
    void OnClickClose();
    int RoomLeft() const;

    Ref<Label> labStoreCapacity, labCarryNum, lbTitle;
    Ref<TsUIWrapContent> leftWrapContent, rightWrapContent;
    Ref<ScrollView> rightPanel;
    Ref<Node> tab2, emptyNote;
    int curSelStoreType = 1;
    std::vector<Ptr<StorageData>> dataList;
    static inline bool m_bIsOpenSelfUI = false;
};

}  // namespace tamsel
