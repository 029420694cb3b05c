// The client's configuration: servers, version, language, codes and links.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace tamsel {

class XmlRow;

enum class Lang { NONE, CN, TW, JP, DE, EN, ES, KR, US };

struct TsCfgData {
    std::map<std::string, std::string> cfgDict;

    std::string handShakeServer;
    std::string loginServer;
    std::string httpServer;
    std::string downServer;  ///< Players' files go up to it and come down from it.
    std::string cdnServer;   ///< Downloadable resources.
    std::string payServer;
    std::string findPwdServer;
    std::string socketIP;
    int socketPort = 0;

    std::string cashTag, cashTagIPhone;
    std::string nativeSaveFolder;
    std::string language;
    Lang lang = Lang::CN;
    std::string systemLanguage = "zh";  ///< A LanguageConst code, set by the root object.
    int gameId = 0;
    std::string gprsProxy;
    int intVer = 0;
    std::string strVer;
    int intBoneSub = 0;
    std::string productId, productIdIPhone;
    std::string strPlatCode, strPlatCodeIPhone;
    int serverNetChkInterval = 60;  ///< In seconds.

    std::string aboutURL;
    std::string faqURL;
    std::string ipURL;
    std::string marketURL, marketURLIPhone;
    std::string weatherServer;
    std::string
        testAccountId;  ///< The user id of the account that may try what others only read about; empty for none.

    // Where the native layer sends its call-backs; set by the root object.
    std::string globalSceneObjectName;
    std::string globalNativeCallbackName;
    engine::Ref<engine::Node> global;

    void AddCfg(const std::string& key, std::string val) { cfgDict[key] = std::move(val); }
    std::string GetCfgVal(const std::string& key) const { return cfgDict.contains(key) ? cfgDict.at(key) : ""; }
};

/// Lives for the whole run, across logouts.
class TsCfgMgr {
public:
    static TsCfgMgr& i();

    /// Reads a configuration file over the record: a setting that it does not name keeps its value.
    void SetXml(std::string_view xml);

    /// Takes a lower-case code. Any that it does not know is `US`.
    static Lang GetLangEnum(std::string_view code);

    TsCfgData tsCfgData;

    // Set at start, before a file is read.
    std::string serverOrigin;  ///< What "{server}" stands for in the file, such as "http://127.0.0.1:8080".
    bool isIPhone = false;     ///< Whether a server's "iphone" address is taken.

private:
    void Apply(const XmlRow& setting);
};

}  // namespace tamsel
