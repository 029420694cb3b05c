// One call to the native layer and, later, its answer.
#pragma once

#include "client/BaseDto.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

/// Each method sends only its own fields.
class NativeDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string realMethod;

    // "init" and "userInfo"
    std::string globalSceneObjectName, globalNativeCallbackName, debug, payServer, httpServer;
    std::string level = "1", gender;

    // Payment
    std::string payType, itemId, itemName, itemDes, productId;
    float price = 0;
    std::string data, orderId, orderTime, key, sign, token;

    // "getPhoto" writes the chosen picture to `filePath`, and answers with that path as "param".
    std::string filePath;
    int width = 0, height = 0;
    std::string title, content, optionText, txtOK, txtCancel, txtReset;

    // Speech
    std::string reqTime, soundKey, savePath, flagRecoverMusic;

    std::string loginType;
    std::string url;
    int plate = 0;
    std::string sence;  ///< The moment that "submitInfo" reports.

private:
    JsonTable MethodKeys();
    JsonTable PayKeys() const;
    JsonTable PhotoKeys() const;
    JsonTable PlayerKeys() const;
    bool CarriesChannelKeys() const;
};

}  // namespace tamsel
