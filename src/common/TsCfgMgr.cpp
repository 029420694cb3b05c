/*
 * Turns the rows of an XML configuration into fields of one shared record. SetXml passes each row
 * that has a "val" to Apply, which picks the address for the device, fills in the server origin
 * and then tests the key against its rules in turn. serverOrigin and isIPhone must be set first,
 * because they are applied while a row is read and a later change does not reach stored values.
 */
#include "common/TsCfgMgr.h"

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "engine/core/Log.h"

namespace tamsel {
namespace {

using namespace CommonUtils;

// A setting listed here is copied as text through its member pointer, so a new plain text setting
// needs just a field and a line here.
const std::map<std::string_view, std::string TsCfgData::*> TextSettings = {
    {"handshake_server", &TsCfgData::handShakeServer},
    {"login_server", &TsCfgData::loginServer},
    {"http_server", &TsCfgData::httpServer},
    {"down_server", &TsCfgData::downServer},
    {"cdn_server", &TsCfgData::cdnServer},
    {"pay_server", &TsCfgData::payServer},
    {"find_pwd_server", &TsCfgData::findPwdServer},
    {"socket_ip", &TsCfgData::socketIP},
    {"cash_tag", &TsCfgData::cashTag},
    {"cash_tag_iphone", &TsCfgData::cashTagIPhone},
    {"native_save_folder", &TsCfgData::nativeSaveFolder},
    {"gprs_proxy", &TsCfgData::gprsProxy},
    {"ver", &TsCfgData::strVer},
    {"product_id", &TsCfgData::productId},
    {"product_id_iphone", &TsCfgData::productIdIPhone},
    {"plat_code", &TsCfgData::strPlatCode},
    {"plat_code_iphone", &TsCfgData::strPlatCodeIPhone},
    {"about_url", &TsCfgData::aboutURL},
    {"faq_url", &TsCfgData::faqURL},
    {"market_url", &TsCfgData::marketURL},
    {"market_url_iphone", &TsCfgData::marketURLIPhone},
    {"test_account_id", &TsCfgData::testAccountId},
};

const std::map<std::string_view, Lang> Languages = {
    {"cn", Lang::CN}, {"tw", Lang::TW}, {"jp", Lang::JP}, {"de", Lang::DE}, {"en", Lang::EN}, {"kr", Lang::KR},
};

}  // namespace

TsCfgMgr& TsCfgMgr::i() {
    static TsCfgMgr instance;
    return instance;
}

void TsCfgMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    for (const XmlRow& setting : XmlRows(xml))
        if (setting.Has("val")) Apply(setting);
}

Lang TsCfgMgr::GetLangEnum(std::string_view code) {
    return Languages.contains(code) ? Languages.at(code) : Lang::US;
}

void TsCfgMgr::Apply(const XmlRow& setting) {
    const std::string key = setting.Name();
    // Only keys ending in "_server" look at an "iphone" attribute; socket_ip, for one, takes "val"
    // on either device.
    const bool forIPhone = isIPhone && key.ends_with("_server") && setting.Has("iphone");
    // Drops trailing slashes, so "host//" becomes "host"; if nothing else is there, npos + 1 wraps
    // to 0 and the origin is empty.
    const std::string origin = serverOrigin.substr(0, serverOrigin.find_last_not_of('/') + 1);
    const std::string val = text::Replace(setting.Text(forIPhone ? "iphone" : "val"), "{server}", origin);

    TsCfgData& data = tsCfgData;
    // The checks are not exclusive: "ver" is stored as text here and again as a number below.
    if (TextSettings.contains(key)) data.*TextSettings.at(key) = val;
    if (key.starts_with("analytics_") || key.starts_with("filing_") || key.starts_with("order_")) data.AddCfg(key, val);
    if (key == "login_server") engine::Log(engine::LogLevel::Info, "login_server:" + val);
    if (key == "socket_port" && !val.empty()) data.socketPort = ParseInt(val);
    if (key == "game_id") data.gameId = ParseInt(val);
    // Without its dots "1.2.3" reads as 123.
    if (key == "ver") data.intVer = ParseInt(text::Replace(val, ".", ""));
    if (key == "bone_sub") data.intBoneSub = ParseInt16(val);
    if (key == "server_chk_interval") data.serverNetChkInterval = ParseInt(val);
    if (key == "dirty_words") dirtyWords = Split(val, ',');
    if (key == "language") {
        // Lowered first, as GetLangEnum matches codes exactly: "TW" becomes "tw" and then
        // Lang::TW.
        data.language = text::ToLower(val);
        data.lang = GetLangEnum(data.language);
    }
}

}  // namespace tamsel
