// The promotional pop-up: a picture from the server's switches with a details button that opens its link. It comes
// after entering the game on the third login day in a row, unless the player asked not to see it again in this
// version.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class DownLoadData;

class ADUI final : public TsWindow<ADUI, UILayerDef::TopLayer> {
public:
    static constexpr char PREFS_AD_VER[] = "prefs_ad_ver";

    /// The picture, shared between its loading and the window.
    static inline Ptr<engine::Texture> texture;

    /// Loads the picture, and opens the window once it has come. `mustOpen` ignores the player's "no more".
    static void OpenUI(bool mustOpen);
    static void LoadADIMGCallback(const Ptr<DownLoadData>& data);

    void Bind(Binder& bind) override;
    void OnClickBtnOk();
    void OnClickBtnClose();
    void OnClickToggle() {}

    Ref<Picture> picAD;
    Ref<Toggle> toggle;

private:
    void Awake() override;
    void Start() override;
    void KeepChoice();
};

}  // namespace tamsel
