// The page of the pet window that lists one of the player's dogs' relations with other players' dogs: each row may
// visit the other dog or end the relation.
#pragma once

#include "common/Hook.h"
#include "relations/InterData.h"
#include "ui/TsBaseUI.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PetData;

class InterWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void HideButtons();

private:
    void OnClickItem();
    void OnClickVisit();
    void OnClickRemove();
    void Remove();

    /// The one row whose buttons show.
    static inline InterWrapItem* current = nullptr;

    void OnDestroy() override;

    Ptr<InterData> interData;
    Ref<Sprite> icon, relationIcon;
    Ref<Label> text;
    Ref<Node> btns;
};

class PetRelationsPage final : public TsBaseUI {
public:
    /// The pet window closes, before a visit.
    static inline Hook<void()> CloseWindow;

    /// Asks for the dog's relations, unless they are known, and lists them.
    void Show(Ptr<PetData> pet);
    /// The dog whose relations are listed.
    const Ptr<PetData>& Pet() const { return petData; }

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override { FreshInterDtoUI(dto); }
    void FreshInterDtoUI(BaseDto& dto);

private:
    void ShowList();

    Ptr<PetData> petData;
    Ref<TsUIWrapContent> uiWrapContent;
    Ref<Node> objEmpty;
};

}  // namespace tamsel
