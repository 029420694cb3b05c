// The profile's head picture: showing it, choosing a new one and uploading it.
#include <filesystem>

#include "account/SelfInfoMgr.h"
#include "account/ui/SelfInfoUI.h"
#include "client/resource/EngineTools.h"
#include "common/Coding.h"
#include "common/FileConst.h"
#include "common/Guards.h"
#include "engine/render/Texture.h"
#include "game/Hud.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

// The side of the square picture, asked for both as width and as height.
constexpr int HeadSide = 400;
constexpr float UploadDelay = 0.5f;

/// Empty if the server's folder for pictures would lead out of the game's.
std::string LocalPath(const std::string& relative) {
    return ConfinedPath(TsPlat::rwPath, relative).value_or("");
}

/// In a browser the picture is chosen and cropped on a page of the download server.
void OpenCropPage(const Ptr<NativeDto>& dto, const std::string& serverPath) {
    // The lambda encodes whatever the request holds when it is called, so the size and path have
    // to be added before its first call.
    const auto request = dto->GetSendJSONObject();
    const auto page = [&] {
        return TsCfgMgr::i().tsCfgData.downServer +
               "crop/uploadimg.php?param=" + CommonUtils::Base64Encode(request->SendDataJosn());
    };
    request->Add(NativeConst::WIDTH, HeadSide)
        .Add(NativeConst::HEIGHT, HeadSide)
        .Add(NativeConst::FILE_PATH, serverPath);
    request->Add(NativeConst::KEY_PARAM, page());
    dto->url = page();
    TsPlat::CallNativeJSON(NativeConst::METHOD_OPEN_URL, dto);
}

}  // namespace

void SelfInfoUI::ShowHead() {
    // The default picture goes in first and stays if the download brings no texture.
    GameTool::InitDefaultUserHeadImg(userData->m_IsBoy(), icon);
    // The window can be given another player while the download runs. The owner is captured here
    // and compared on arrival, so a late picture of the first player is not shown on the second
    // one's profile.
    GameTool::GetHeadImg(userData->m_strHeadImg, userData->m_nHeadImgVer,
                         Callback([this, owner = userData](const Ptr<Texture>& texture) {
                             if (texture && owner == userData) icon->SetTexture(texture);
                         }));
}

void SelfInfoUI::OnClickModifyHead() {
    if (IsMine()) return PickPhoto();
    ViewLargeHead();
}

void SelfInfoUI::ViewLargeHead() {
    if (userData->m_strHeadImg.empty()) return;
    const auto show = [](const Ptr<DownLoadData>& data) {
        if (const auto picture = data->Obj<Texture>()) ViewPicture(picture);
    };
    // Nothing opens when the download yields no texture.
    EngineTools::GetWWW<Texture>(userData->DftHeadImgBigPath(), userData->m_nHeadImgVer, Callback(show));
}

void SelfInfoUI::PickPhoto() {
    // The new picture is filed under the name of the next version. SelectPhotoCallBack() works out
    // the same path again for its preview, so both must use the same rule.
    const std::string serverPath = userData->DftNextVerHeadImgPath();
    const auto dto = GetDto<NativeDto>();
    dto->filePath = TsPlat::rwPath + serverPath;
    dto->width = dto->height = HeadSide;
    dto->optionText = LocalLang::OPTIONS_ALBUM_CAMERA();
    dto->txtOK = LocalLang::OKBTN();
    dto->txtCancel = LocalLang::CANCEL();
    dto->txtReset = LocalLang::RESET();
    dto->uiCallback = SelectPhotoCallBack;
    if (TsPlat::IsWebPlayer()) return OpenCropPage(dto, serverPath);
    if (BaseData::IsOpenPay()) TsPlat::CallNativeJSON(NativeConst::METHOD_GET_PHOTO, dto);
}

// An empty path ends the matter here, with neither preview nor upload. Otherwise the local file is
// shown at once, before the server has answered.
void SelfInfoUI::SelectPhotoCallBack(BaseDto& dto) {
    const std::string imgPath = dto.Recd().Text("param");
    if (imgPath.empty()) return;
    ShowLocalHead(UserMgr::i().MyUserData()->DftNextVerHeadImgPath());
    GameBridge::tsClient->StartRoutine(UploadSoon(imgPath));
}

// The path is taken by value because the routine outlives the callback whose local string it came
// from.
Routine SelfInfoUI::UploadSoon(std::string imgPath) {
    co_await Seconds(UploadDelay);
    SelfInfoMgr::i().UploadHead(imgPath, UploadOk);
}

void SelfInfoUI::UploadOk(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::HEAD_UPLOAD_FAIL);
    ShowLocalHead(UserMgr::i().MyUserData()->HeadImgVerPath());
}

// Static, since the window may have closed or moved on to another player by the time the texture
// is loaded. The profile's icon changes only if the player's own profile is open, while the
// picture on the HUD changes in either case.
void SelfInfoUI::ShowLocalHead(const std::string& relativePath) {
    EngineTools::GetWWW<Texture>(LocalPath(relativePath), "head_img", [](auto&, auto&, const Ptr<Texture>& texture) {
        if (!texture) return;
        if (const auto ui = i(); ui && ui->IsMine()) ui->icon->SetTexture(texture);
        Hud::ShowOwnHead(texture);
    });
}

}  // namespace tamsel
