// A photo frame's picture: picked on the device, shown at once, uploaded under the next version, and from then on
// loaded by every visitor from the server.
#include <filesystem>

#include "client/BaseData.h"
#include "client/http/FileDto.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "engine/render/Renderer.h"
#include "game/tool/Flow.h"
#include "house/paint/PaintItemSrc.h"
#include "ui/WindowKit.h"
#include "world/platform/NativeConst.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float UploadDelay = 0.5f;

/// Empty if the path would lead out of the game's folder.
std::string LocalPath(const std::string& relative) {
    // A refused path becomes an empty string, which GetPhoto takes as a reason to stop and
    // UploadOk as a reason to skip the copy.
    return ConfinedPath(TsPlat::rwPath, relative).value_or("");
}

}  // namespace

// Reads the picture from the second material, index 1. A frame without a renderer, or with fewer
// than two materials, gives null.
Ptr<Texture> PaintItemSrc::Photo() const {
    const auto renderer = GetNode().GetComponentInChildren<Renderer>(Search::All);
    return renderer && renderer->SharedMaterials().size() > 1 ? renderer->SharedMaterial(1)->MainTexture() : nullptr;
}

// Writes to the same slot that Photo reads. A null texture, as from a load that found nothing, is
// logged and leaves the picture on show untouched.
void PaintItemSrc::ShowPhoto(const Ptr<Texture>& texture) {
    const auto renderer = GetNode().GetComponentInChildren<Renderer>(Search::All);
    if (!texture || !renderer || renderer->SharedMaterials().size() < 2)
        return DebugTool::LogError("[PaintItemSrc.ShowPhoto] no picture for {}", GetNode().Name());
    renderer->OwnMaterial(1)->SetMainTexture(texture);
}

// Names the file for the picked picture by the next version's path, so the current version's path
// stays as it is until the upload has gone through. SelectPhotoCallBack shows the picture from
// that same path.
void PaintItemSrc::GetPhoto() {
    if (!data) return;
    const auto dto = GetDto<NativeDto>();
    dto->filePath = LocalPath(data->NextVerPaintConcatPath());
    if (dto->filePath.empty()) return;
    // A width of 0 means that the item sets no size of its own, and the request keeps its default.
    if (const StdItem& std = *data->Std(); std.photoAlbumWidth != 0) {
        dto->width = std.photoAlbumWidth;
        dto->height = std.photoAlbumHeight;
    }
    dto->optionText = LocalLang::OPTIONS_ALBUM_CAMERA();
    dto->txtOK = LocalLang::OKBTN();
    dto->txtCancel = LocalLang::CANCEL();
    dto->txtReset = LocalLang::RESET();
    dto->uiCallback = Callback([this](BaseDto& reply) { SelectPhotoCallBack(reply.Recd().Text("param")); });
    // With the switch off, the request is filled in but goes nowhere, so nothing is picked.
    if (BaseData::IsOpenPay()) TsPlat::CallNativeJSON(NativeConst::METHOD_GET_PHOTO, dto);
}

// An empty path ends it here, with no change to the frame. Otherwise the path is kept in imgPath
// for the upload, while the picture on show is loaded from the next version's path.
void PaintItemSrc::SelectPhotoCallBack(const std::string& pickedPath) {
    if (pickedPath.empty() || !data) return;
    imgPath = pickedPath;
    EngineTools::GetWWW<Texture>(LocalPath(data->NextVerPaintConcatPath()), "album",
                                 Callback([this](auto&, auto&, const Ptr<Texture>& picture) { ShowPhoto(picture); }));
    StartRoutine(UploadLater());
}

// Sends imgPath half a second after the pick. The version is not raised here: `file` carries the
// next version's path, and UploadOk makes it current once the server agrees.
Routine PaintItemSrc::UploadLater() {
    co_await Seconds(UploadDelay);
    const auto dto = GetDto<FileDto>();
    dto->cmd = FileConst::CMD_ALBUM;
    dto->userId = UserMgr::i().MyUserId();
    dto->file = data->NextVerPaintConcatPath();
    dto->paintKey = data->key;
    dto->netResponseCallback = Callback([this](BaseDto& reply) { UploadOk(reply.IsSuccess()); });
    GameTool::UploadFile(FileConst::FILE_KEY, imgPath, dto);
}

void PaintItemSrc::UploadOk(bool uploaded) {
    if (!data) return;
    // A picture that did not reach the server would be missing for every visitor: the frame keeps the old one.
    if (!uploaded) {
        // photoVer has not moved yet, so this loads the old picture under its old version, or the
        // default one if the frame never had any.
        EngineTools::GetRes<Texture>(
            data->photoAlbumImgPath.empty() ? BagItem::PaintDefaultPicPath() : data->photoAlbumImgPath, "album",
            data->photoVer, Callback([this](auto&, auto&, const Ptr<Texture>& old) { ShowPhoto(old); }));
        return NoticeUI::INote(LocalLang::PHOTO_UPLOAD_FAIL());
    }
    // Taken before photoVer goes up, so that it is still the path that GetPhoto gave for the
    // picked file.
    const std::string picked = LocalPath(data->NextVerPaintConcatPath());
    ++data->photoVer;
    data->photoAlbumImgPath = data->PaintConcatPath();
    // The copy's name ends in the new version: with photoVer going from 3 to 4, it ends in "_4".
    const std::string cached = LocalPath(data->PaintConcatPath() + "_" + std::to_string(data->photoVer));
    std::error_code ignored;  // it is downloaded instead
    std::filesystem::remove(cached, ignored);
    if (!picked.empty() && std::filesystem::exists(picked))
        std::filesystem::copy_file(picked, cached, std::filesystem::copy_options::overwrite_existing, ignored);
    EngineTools::GetRes<Texture>(data->photoAlbumImgPath, "album", data->photoVer,
                                 Callback([this](auto&, auto&, const Ptr<Texture>& picture) { ShowPhoto(picture); }));
}

}  // namespace tamsel
