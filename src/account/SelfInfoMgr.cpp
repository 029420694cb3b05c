#include "account/SelfInfoMgr.h"

#include <filesystem>

#include "client/GameBridge.h"
#include "common/Constants.h"
#include "common/FileConst.h"
#include "common/Guards.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// Empty if the server's folder for pictures would lead out of the game's.
std::string LocalPath(const std::string& relative) {
    return ConfinedPath(TsPlat::rwPath, relative).value_or("");
}

void TakeEdits(const UserDto& saved) {
    UserData& me = *UserMgr::i().MyUserData();
    if (saved.sexChange) me.SetIsBoy(saved.sexChange == Constants::STR_GENDER_BOY);
    me.m_NickName = saved.nickName.value_or(me.m_NickName);
    me.m_nSign = saved.sign.value_or(me.m_nSign);
    me.m_nAddress = saved.address.value_or(me.m_nAddress);
    me.m_Birthday = saved.birthday.value_or(me.m_Birthday);
}

void TakeHead(const BaseDto& reply) {
    UserData& me = *UserMgr::i().MyUserData();
    // A record that arrived meanwhile has the new version already.
    if (reply.Sent().Text(FileConst::FILE_PATH) != me.DftHeadImgPath()) ++me.m_nHeadImgVer;
    me.m_strHeadImg = me.DftHeadImgPath().substr(GameBridge::tsClient->imgFolder.size());  // readers add the folder
    // Where a download of it would be cached.
    std::error_code ignored;  // it is downloaded instead
    std::filesystem::copy_file(LocalPath(me.DftHeadImgPath()), LocalPath(me.HeadImgVerPath()),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace

void SelfInfoMgr::SaveInfo(const Ptr<UserDto>& edits, ParamDtoDelegate shown) {
    edits->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) TakeEdits(reply.ParseDto<UserDto>());
    };
    edits->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SaveInfo(edits);
}

void SelfInfoMgr::UploadHead(const std::string& path, ParamDtoDelegate shown) {
    GetLogic<UserLogic>().UploadHead(UserMgr::i().MyUserData()->DftNextVerHeadImgPath(), path,
                                     [shown = std::move(shown)](BaseDto& reply) mutable {
                                         if (reply.IsSuccess()) TakeHead(reply);
                                         if (shown) shown(reply);
                                     });
}

}  // namespace tamsel
