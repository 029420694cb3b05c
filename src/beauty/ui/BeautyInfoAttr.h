// The card of the entry in front of the dog: its owner, with the buttons to vote for the entry and to visit the
// owner's house.
#pragma once

#include <any>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BeautyData;
class HomeInfoData;

class BeautyInfoAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    void SetData(const Ptr<BeautyData>& bdata, int no);
    /// Acts only on a change.
    void SetShow(bool bShow);
    bool m_isShow() const { return isShow; }
    int GetCurrNo() const { return m_nNo; }

    void PreVote(const std::any& param);
    void DoVote(bool hasTicket);
    void DoVisit();

    void OnBtnClick(Node& obj);

    Ref<Label> m_lblFamily, m_lblName, m_lblLv, m_lblCare, m_lblPopular, m_lblPlate;
    Ref<Button> m_BtnVote, m_BtnVisit;
    Ref<Picture> m_texUserHead;
    Ref<Sprite> m_texPetHead, m_spGender;
    Ref<Node> m_gBg;

private:
    void OnVote();

    Ptr<HomeInfoData> m_data;
    int m_nNo = 0;
    bool isShow = true;
};

}  // namespace tamsel
