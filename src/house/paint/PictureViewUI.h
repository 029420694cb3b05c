// A picture shown large: a photo frame's, with a button that changes it in the own house, or any other.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class PaintItemSrc;

class PictureViewUI final : public TsWindow<PictureViewUI, UILayerDef::TopLayer> {
public:
    static void OpenUI(Ptr<Texture> texture, Ref<PaintItemSrc> frame = {});
    void Bind(Binder& bind) override;

    void OnClickClose() { GC(); }
    void OnClickChange();

private:
    void Start() override;

    Ptr<Texture> texture;
    Ref<PaintItemSrc> paintSrc;
    Ref<Picture> mTexture;
    Ref<Button> btnChange;
};

}  // namespace tamsel
