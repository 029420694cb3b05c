#include "client/HandShake.h"

#include "client/BaseData.h"
#include "client/TsClient.h"
#include "client/http/HTTPClientManager.h"
#include "client/resource/RootMgr.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "common/TsCfgMgr.h"

namespace tamsel {
namespace {

using Key = HandShakeConst;

int MajorVersion(std::string_view version) {
    return CommonUtils::ParseInt(version.substr(0, version.find('.')));
}

template <class T>
void ReadIfPresent(const JsonTable& data, std::string_view key, T& setting) {
    if (data.Has(key)) setting = data.Get<T>(key);
}

/// For a value that becomes part of a local path.
void ReadPlainName(const JsonTable& data, std::string_view key, std::string& setting) {
    if (!data.Has(key)) return;
    const std::string name = data.Text(key);
    if (name.empty() || IsPlainName(name))
        setting = name;
    else
        DebugTool::LogError("[HandShakeAction] {} is no plain name : {}", key, name);
}

void ReadVersions(const JsonTable& data) {
    BaseData::curRootVer.clear();
    ReadPlainName(data, Key::CUR_ROOT_VER, BaseData::curRootVer);
    ReadPlainName(data, Key::CLIENT_RW_PATH_VER, BaseData::clientRwPathVer);
    ReadPlainName(data, Key::CLIENT_NATIVE_VER, BaseData::clientNativeVer);
    ReadPlainName(data, Key::CLIENT_NATIVE_VER_GG, BaseData::clientNativeGGVer);
}

/// Every handshake sets these; an absent key reads as 0, which for the first one means yes.
void ReadOffers(const JsonTable& data) {
    BaseData::isFirstPayDouble = data.Int(Key::CLIENT_FIRST_PAY_DOUBLE) == Key::CLIENT_FIRST_PAY_DOUBLE_YES;
    BaseData::isBoneNDay = data.Int(Key::BONE_N_DAY) == Key::BONE_N_DAY_YES;
    BaseData::isStar5 = data.Int(Key::STAR_5) == Key::STAR_5_YES;
    BaseData::isGiftPackage = data.Int(Key::GIFT_PACKAGE_VIEW) == Key::GIFT_PACKAGE_VIEW_YES;
    BaseData::isIgnoreOnline = data.Text(Key::IGNORE_ONLINE) == Key::IGNORE_ONLINE_YES;
    BaseData::chartboostOpen = data.Int(Key::CHARTBOOST_OPEN);
    BaseData::chartboostMaxCntDevice = data.Int(Key::CHARTBOOST_MAX_CNT_DEVICE);
    BaseData::chartboostMaxCntUserid = data.Int(Key::CHARTBOOST_MAX_CNT_USERID);
}

void ReadSeasons(const JsonTable& data) {
    ReadIfPresent(data, Key::ACT_START_TIME, BaseData::actStartTime);
    ReadIfPresent(data, Key::ACT_END_TIME, BaseData::actEndTime);
    ReadIfPresent(data, Key::ACT_SPRING_START_TIME, BaseData::actSpringStartTime);
    ReadIfPresent(data, Key::ACT_SPRING_END_TIME, BaseData::actSpringEndTime);
    ReadIfPresent(data, Key::ACT_BN_START_TIME, BaseData::actBnStartTime);
    ReadIfPresent(data, Key::ACT_BN_END_TIME, BaseData::actBnEndTime);
    ReadIfPresent(data, Key::ACT_WEATHER_START_TIME, BaseData::actSnowStartTime);
    ReadIfPresent(data, Key::ACT_WEATHER_END_TIME, BaseData::actSnowEndTime);
    ReadIfPresent(data, Key::WEATHER, BaseData::weather);
}

void ReadSwitches(const JsonTable& data) {
    ReadIfPresent(data, Key::OPEN_PAY, BaseData::openPay);
    ReadIfPresent(data, Key::ACT_IPHONE_PAY_CLOSE, BaseData::iphonePayClose);
    ReadIfPresent(data, Key::OPEN_CHECK_IP_PAY, BaseData::checkIpPay);
    ReadIfPresent(data, Key::PAY_NEED_LOGIN_DAYS, BaseData::needIPLoginDays);
    ReadIfPresent(data, Key::PAY_NEED_LOGIN_CNT, BaseData::needIPLoginCnt);
    ReadIfPresent(data, Key::PLAT_OPEN_BIND, BaseData::platOpenBind);
    ReadIfPresent(data, Key::UNICOM_OPEN, BaseData::unicomOpen);
    ReadIfPresent(data, Key::TELECOM_OPEN, BaseData::telecomOpen);
    ReadIfPresent(data, Key::MOBILE_OPEN, BaseData::mobileOpen);
    ReadIfPresent(data, Key::PARK_IP, BaseData::parkIP);
    ReadIfPresent(data, Key::PARK_PORT, BaseData::parkPort);
    if (!data.Has(Key::SHOW_AD)) return;
    BaseData::showAD = data.Int(Key::SHOW_AD);
    BaseData::adIMGURL = CommonUtils::URLDecode(data.Text(Key::AD_IMG));
    BaseData::adDwonURL = CommonUtils::URLDecode(data.Text(Key::AD_URL));
}

}  // namespace

Ptr<JSONObject> HandShakeDto::GetSendJSONObject() {
    if (cmd != Key::CMD_HANDSHAKE) return nullptr;
    const TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    return Request({{Key::PLAT, client->host->GetPlat()},
                    {Key::MIEI, client->host->GetMIEI()},
                    {Key::GAME_ID, cfg.gameId},
                    {Key::VER, cfg.intVer},
                    {Key::HTTP_URL, cfg.handShakeServer}});
}

void HandShakeAction::DoSuccess(BaseDto& dto) {
    const JsonTable data = dto.Recd().Table(Key::DATA);
    const std::string serverVer = data.Text(Key::VER);
    if (serverVer.empty()) return DoNative(dto);  // the player is offered another try

    SetCookies(dto.Sent());
    Client().rootMgr->serverUpdResVer = data.Int(Key::RES_UPD_VER);
    ReadVersions(data);
    ReadOffers(data);
    ReadSeasons(data);
    ReadSwitches(data);
    SetFolders(data);
    CompareVersions(dto, serverVer);
}

void HandShakeAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    if (dto.Recd().Text(Key::RET_TYPE) != Key::RET_TYPE_LOCKED) return;
    Client().DispatchToMainThread(Callback([this, reply = dto.resposeJSON] { Client().host->AlertSystemLock(reply); }));
}

void HandShakeAction::DoNative(BaseDto& dto) {
    AbstractBaseAction::DoNative(dto);
    Client().DispatchEvent<TsEventType::HAND_SHAKE_NATIVE>(dto.Shared());
}

void HandShakeAction::SetCookies(const JsonTable& sent) {
    HTTPClientManager& http = *Client().httpManager;
    http.SetCookieVal(CookieConst::PLAT, sent.Text(Key::PLAT));
    http.SetCookieVal(CookieConst::GAME_ID, sent[Key::GAME_ID].ToString());
    http.SetCookieVal(CookieConst::MIEI, sent.Text(Key::MIEI));
}

void HandShakeAction::SetFolders(const JsonTable& data) {
    TsClient& client = Client();
    ClientHost& host = *client.host;
    client.imgFolder = data.Text(Key::IMG_FOLDER);
    client.fileFolder = CommonUtils::URLDecode(data.Text(Key::FILE_FOLDER));
    if (ConfinedPath(host.RwPath(), client.fileFolder)) host.ResetFileFolder(client.fileFolder);
    // A second answer, to a handshake sent again while the first was slow, must not move the files a level deeper.
    const std::string base = !movedTo.empty() && host.RwPath() == movedTo ? movedFrom : host.RwPath();
    if (const auto folder = ConfinedPath(base, BaseData::clientRwPathVer + "/")) {
        host.SetRwPath(*folder);
        movedFrom = base;
        movedTo = *folder;
    }
}

void HandShakeAction::CompareVersions(BaseDto& dto, const std::string& serverVer) {
    const std::string& clientVer = TsCfgMgr::i().tsCfgData.strVer;
    if (MajorVersion(serverVer) != MajorVersion(clientVer))
        Client().DispatchEvent<TsEventType::VER_UPDATE_MUST>(dto.Shared());
    else if (serverVer != clientVer)
        Client().DispatchEvent<TsEventType::VER_UPDATE>(dto.Shared());
    else
        Client().DispatchEvent<TsEventType::HAND_SHAKE>(dto.Shared());
}

}  // namespace tamsel
