// The card of the player whose dog was tapped: the head picture and the name, for five seconds.
#pragma once

#include "common/Engine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class UserData;

class ParkUserPropUI final : public TsWindow<ParkUserPropUI, UILayerDef::BottomLayer> {
public:
    /// Milliseconds that the card stays.
    static constexpr double SHOW_DUAL = 5000;

    /// Not for the player himself.
    static void OpenUI(const Ptr<UserData>& userData);
    void Bind(Binder& bind) override;
    void FreshLanguage() override {}

    void InitData(const Ptr<UserData>& data);
    void Show(bool on);
    bool IsShown() const { return show; }
    const Ptr<UserData>& ShownUser() const { return userData; }

private:
    void Update() override;
    void OnClickIcon();

    Ref<Label> lbName;
    Ref<Picture> icon;
    Ptr<UserData> userData;
    Ref<Node> goChild;
    double startTickCount = 0;
    bool show = false;
};

}  // namespace tamsel
