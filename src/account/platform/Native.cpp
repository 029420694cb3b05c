/*
 * Copies a chosen picture into the game's writable folder and paints the frame with the same
 * bytes.
 */
#include "account/platform/Native.h"

#include "common/Guards.h"
#include "engine/device/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "world/items/BagItem.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

void Native::ChooseOk(const std::string& source, Ref<Node> frame, BagItem& item) {
    item.photoAlbumImgPath = item.PaintConcatPath();
    const auto copy = ConfinedPath(TsPlat::rwPath, item.photoAlbumImgPath);
    const auto bytes = ReadFile(source);
    // Frame, target path and source bytes are all checked before the write, so a failed check
    // leaves no new file.
    if (!frame || !copy || !bytes) return;
    WriteFileAtomically(*copy, *bytes);
    frame->GetComponent<Renderer>()->OwnMaterial(1)->SetMainTexture(Texture::FromBytes(*bytes, source));
}

}  // namespace tamsel
