// The two kinds of recipe as their rows show them: a souvenir set of the entry window, which takes souvenirs and
// coins from the bag, and a colour card of the board's panel, which combines by itself a second after its last
// colour is lit.
#pragma once

#include <map>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Routine.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class TravelCombineItemData;

/// A souvenir set: each ingredient with what the player owns of it, and the result.
class TravelCombineUIWrapItemAttr final : public TsWrapItemAttr {
public:
    static constexpr char STR_NORMAL_ICON_BG[] = "iconBox03", STR_GET_ICON_BG[] = "mainIconBg";

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void OnClickItem();
    /// The player owns every ingredient in the number that it needs, as the travel manager counts them.
    bool CanCombine() const;

private:
    void Combine();
    void CombineCallBack(BaseDto& dto);

    std::vector<Ref<Node>> m_arrItem;
    std::vector<Ref<Picture>> m_arrItemTt;
    std::vector<Ref<Label>> m_arrItemNumLbl;
    std::vector<Ref<Node>> m_arrMaskSp;
    std::vector<Ref<Sprite>> m_arrSouvenirItemBg;
    Ref<Picture> m_finalPropTt;
    Ref<Node> m_rotateSrpite, m_MaskSp, m_finalBg;
    Ref<Widget> grid;
    Ptr<TravelCombineItemData> m_Data;
};

/// A colour card: a dot for each of its colours, lit once the board has lit that colour.
class TravelColorCombineUIWrapItemAttr final : public TsWrapItemAttr {
public:
    /// The dot of a colour: the colour's own name ("E_RED"), with "_01" while it is not lit.
    static std::string GetColorSpName(int color, bool unlit);

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    /// The board has lit a colour.
    void GetColor(int color);
    void SetShowColor(bool shown);
    void OnClickItem();

    /// Every colour is lit, the card has not been combined on this board and no combination of it is on its way, as
    /// the journey has it.
    bool CanBeCombine() const;
    bool bIsGot() const;

    /// The card combines itself in a moment: a card sends one at a time.
    bool bIsSending = false;

private:
    void FreshCombinable();
    void Combine();
    Routine CombineSoon();
    void CombineCallBack(BaseDto& dto);

    std::vector<Ref<Sprite>> m_arrColorSp;
    Ref<Node> m_rotateSp, m_iconBg, m_maskSp;
    Ref<Picture> m_icon;
    Ref<Widget> grid;
    std::map<int, Ref<Sprite>> colorTransDict;
    Ptr<TravelCombineItemData> m_Data;
};

}  // namespace tamsel
