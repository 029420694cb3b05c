// The card of a house in the street: who lives there, and the buttons to add them as a friend, visit, or decorate the
// player's own.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class HomeInfoData;

class HomeInfoAttr final : public TsBaseUI {
public:
    static constexpr Vec3 hidePos{4000, 4000, 4000};

    void Bind(Binder& bind) override;
    void InitUI();

    /// Shows a card; the same player's again changes nothing.
    void SetData(const Ptr<HomeInfoData>& data);
    /// Hiding moves it off the screen; showing leaves the placing to the caller.
    void SetShow(bool show);
    bool m_isShow() const { return isShow; }
    int GetCurrPlate() const { return m_nPlate; }
    const Ptr<HomeInfoData>& Data() const { return m_data; }
    /// Offers again what fits the card's player now, as a friend who said yes or a player black-listed.
    void ShowButtons();

    void OnBtnClick(Node& control);
    void OnClickAdd();
    void DoAddFrd();
    void DoVisit();
    void DoPaint();
    void DoChangeHead();
    void GetHeadCallback(const Ptr<Texture>& picture);

    /// The family line, which a player without a family does without.
    Ref<Node> familyRow;
    Ref<Label> m_lblFamily, m_lblName, m_lblPlate, m_lblLv, m_lblCare, m_lblPopular;
    Ref<Button> m_BtnAddFrd, m_BtnVisit, m_BtnPaint;
    Ref<Picture> m_texUserHead;
    Ref<Node> m_gUserHead;
    Ref<Sprite> m_spBg;
    Ref<Node> m_gBg;
    Ref<Sprite> m_spGender, vipSprite, petIcon;

private:
    void FlagShown(bool show);

    Ptr<HomeInfoData> m_data;
    int m_nPlate = 0;
    bool isShow = true;
};

}  // namespace tamsel
