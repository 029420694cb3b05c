/*
 * Turns one filled-in record into the JSON of a native call. GetSendJSONObject writes the method
 * and the user id, adds the keys that the method needs, and for some payments lets the channel's
 * adapter add its own at the end. The choice is made by comparing realMethod, and for payments
 * also payType; a method without a branch in MethodKeys gets no keys from it. The fields are read
 * at that moment, so they must be set before.
 */
#include "world/platform/NativeDto.h"

#include "client/BaseConst.h"
#include "common/Coding.h"
#include "world/platform/IPlatform.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NativeConst;

// An empty value leaves the key out altogether, instead of sending an empty text.
JsonTable WithOptional(JsonTable keys, std::string_view key, const std::string& value) {
    if (!value.empty()) keys.Set(key, value);
    return keys;
}

}  // namespace

Ptr<JSONObject> NativeDto::GetSendJSONObject() {
    auto json = New<JSONObject>();
    json->Add(KEY_METHOD, realMethod).Add(BaseConst::USER_ID, UserMgr::i().MyUserId());
    if (realMethod == METHOD_PAY || realMethod == METHOD_BUY) json->Add(PAY_TYPE, payType);
    for (const auto& [name, value] : MethodKeys().Entries()) json->Add(name, value);
    // GetCurrentPlatform throws when the channel has no adapter; calls that need no channel keys
    // do not reach it.
    if (CarriesChannelKeys()) TsPlat::GetCurrentPlatform().AddPayParam(*json);
    return json;
}

// Whether a payment relies on the channel's adapter for its details. For "pay", type "1" has its
// own keys in PayKeys and gives false, type "10" has none and gives true, and "9" is excluded by
// name.
bool NativeDto::CarriesChannelKeys() const {
    if (realMethod == METHOD_BUY) return payType == PAY_TYPE_WEB_QQ;
    return realMethod == METHOD_PAY && payType != PAY_TYPE_WEB_QQ_PAY && PayKeys().IsEmpty();
}

JsonTable NativeDto::MethodKeys() {
    const std::string& method = realMethod;
    if (method == METHOD_INIT)
        return {{NATIVE_TO_ENGINE_OBJ, globalSceneObjectName},
                {NATIVE_TO_ENGINE_METHOD, globalNativeCallbackName},
                {LEVEL, level},
                {NativeConst::DEBUG, debug},
                {FILE_PATH, filePath},
                {PAY_SERVER, payServer},
                {HTTP_SERVER, httpServer},
                {PRODUCT_ID, productId}};
    if (method == METHOD_LOGIN) {
        // The default is written into the record itself, so this function cannot be const.
        if (loginType.empty()) loginType = LOGIN_TYPE_LOGIN;
        return {{LOGIN_TYPE, loginType}};
    }
    if (method == METHOD_PAY) return PayKeys();
    if (method == METHOD_PAY_CHOOSE) return {{BaseConst::ITEM_ID, itemId}, {ITEM_DES, itemDes}};
    if (method == METHOD_GET_PHOTO) return PhotoKeys();
    if (method == METHOD_OPEN_URL) return {{KEY_PARAM, url}};
    if (method == METHOD_READ_RECORD) return WithOptional({}, FILE_PATH, filePath);
    if (method == METHOD_SAVE_TO_ALBUM) return {{FILE_PATH, filePath}};
    if (method == METHOD_OPEN_LISTENER) return WithOptional({{REQ_TIME, reqTime}}, SAVE_PATH, savePath);
    if (method == METHOD_OPEN_SYNTHESIZER) return {{SOUND_KEY, soundKey}};
    if (method == METHOD_RECOVER_MUSIC) return {{RECOVER_MUSIC, flagRecoverMusic}};
    if (method == METHOD_MAIL_SMS)
        return {{TITLE, title}, {OPTIONS, optionText}, {CONTENT, content}, {TXT_OK, txtOK}, {TXT_CANCEL, txtCancel}};
    if (method == METHOD_USER_INFO) return {{BaseConst::USER_ID, userId}, {LEVEL, level}, {GENDER, gender}};
    if (method == METHOD_SUBMIT_INFO) return PlayerKeys();
    return {};
}

JsonTable NativeDto::PayKeys() const {
    if (payType == PAY_TYPE_ALI)
        return {{BaseConst::ITEM_ID, itemId}, {ITEM_NAME, itemName}, {ITEM_DES, itemDes}, {PRICE, price}};
    if (payType == PAY_TYPE_IPHONE) return {{PRODUCT_ID, productId}};
    if (payType == PAY_TYPE_YL)
        return {{YL_LANCH_PAY_REQ_DATA, data}, {YL_MERCHANT_ORDER_ID, orderId}, {YL_MERCHANT_ORDER_TIME, orderTime}};
    if (payType == PAY_TYPE_WEI_XIN)
        return {{NONCESTR, data}, {PREPAY_ID, orderId}, {TIME_STAMP, orderTime}, {KEY, key}, {SIGN, sign}};
    if (payType == PAY_TYPE_QQ_WALLET) return {{TOKEN, token}};
    return {};
}

JsonTable NativeDto::PhotoKeys() const {
    JsonTable keys{{FILE_PATH, filePath}};
    // A width of 0 leaves out the height as well, whatever it is.
    if (width != 0) {
        keys.Set(WIDTH, std::to_string(width));
        keys.Set(HEIGHT, std::to_string(height));
    }
    keys.Set(OPTIONS, optionText);
    keys.Set(TXT_OK, txtOK);
    keys.Set(TXT_CANCEL, txtCancel);
    keys.Set(TXT_RESET, txtReset);
    return keys;
}

JsonTable NativeDto::PlayerKeys() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Without a user record there is still the scene to report, so the call goes out with fewer
    // keys.
    if (!me) return {{PLATE, plate}, {SCENE, sence}};
    return {{PLATE, plate},
            {SCENE, sence},
            {BaseConst::USER_ID, me->userId},
            {USER_NAME, CommonUtils::Base64Encode(me->m_NickName)},
            {LEVEL, me->m_nLv()},
            {VIP, me->VipLevel()},
            {POWER, me->Power()},
            {GENDER, me->m_nGender}};
}

}  // namespace tamsel
