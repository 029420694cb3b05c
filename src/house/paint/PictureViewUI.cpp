/*
 * Shows one picture in a window and, for a photo frame in the player's own house, offers to
 * replace it through the frame's GetPhoto.
 */
#include "house/paint/PictureViewUI.h"

#include "engine/widgets/Sprite.h"
#include "house/paint/PaintItemSrc.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(PictureViewUI);

void PictureViewUI::OpenUI(Ptr<Texture> texture, Ref<PaintItemSrc> frame) {
    // Start reads both fields, so they are filled in as soon as the window exists.
    if (const auto ui = AddUI()) {
        ui->texture = std::move(texture);
        ui->paintSrc = std::move(frame);
    }
}

void PictureViewUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, mTexture, btnChange);
    BIND_HANDLERS(bind, OnClickClose, OnClickChange);
}

void PictureViewUI::Start() {
    if (texture) mTexture->SetTexture(texture);
    const UserMgr& users = UserMgr::i();
    btnChange->GetNode().SetActive(paintSrc && users.curVisitUserId() == users.MyUserId());
}

void PictureViewUI::OnClickChange() {
    // Copied first, because GC closes the window that holds paintSrc.
    const Ref<PaintItemSrc> frame = paintSrc;
    GC();
    if (frame) frame->GetPhoto();
}

}  // namespace tamsel
