// The panel of the interaction window in which the owner of one of two lovers asks the other owner for puppies, and
// says who will choose first from the litter.
#pragma once

#include "relations/InterConst.h"
#include "relations/InterData.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class RequestBabyUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    /// Shows the pair's owners; the player chooses first unless the other toggle is taken.
    void Init(Ptr<InterData> pair);

private:
    void OnValueChange1(bool on);
    void OnValueChange2(bool on);
    void OnClickSend();
    void OnClose();

    int babyState = InterConst::BABY_REQ_U_U;
    Ptr<InterData> interData;
    Ref<Label> labSelfCode, labOtherCode;
    Ref<Toggle> toggleSelf;
};

}  // namespace tamsel
