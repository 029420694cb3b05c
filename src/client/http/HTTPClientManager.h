// The queue of requests to the game server: it paces them, sends them again, gives up, and routes their replies.
#pragma once

#include <deque>
#include <map>

#include "client/http/HTTPBase.h"

namespace tamsel {

enum class NetState { NONE, ABLE, UNABLE };

class HTTPClientManager final : public Tracked {
public:
    explicit HTTPClientManager(TsClient& owner);

    /// Takes the network kind from the device, which ends the GPRS fallback.
    static void CheckNetSettings();
    static bool ClientNetAble() { return HTTPBase::netSettings > NetSettings::NOREACHABLE; }
    static bool CleintNetAbleAndChkNetSettings();
    /// Whether the server has answered at all.
    bool ServerNetAble() const { return netState == NetState::ABLE; }

    void SendMsg(const Ptr<JSONObject>& json);
    /// The requests that are waiting to leave or for their replies, and the replies not yet handled.
    size_t Outstanding() const { return requestList.size() + httpBase.PostsUnderWay() + responseList.size(); }
    void Pump();
    /// Sends every queued request at once, as the game ends. Their replies are not handled.
    void SendAllNow();
    /// The queues are kept.
    void GC() { httpBase.LogoutGC(); }

    /// The names are in CookieConst.
    void SetCookieVal(const std::string& key, const std::string& val) { httpBase.SetCookieVal(key, val); }
    std::string GetCookieVal(const std::string& key) const { return httpBase.GetCookieVal(key); }

    // Files go round the queue.
    void DownloadFile(const std::string& url, const std::string& fileName, DownLoadCallBack callback,
                      const Ptr<DownLoadData>& data) {
        httpBase.DownloadFileThread(url, fileName, std::move(callback), data);
    }
    void UploadFile(const std::string& url, const std::string& paramName, const std::string& file,
                    const std::string& contentType, const Ptr<BaseDto>& dto) {
        httpBase.UploadFileThread(url, paramName, file, contentType, dto);
    }

    HTTPBase httpBase;

private:
    void AddSend(const Ptr<JSONObject>& json);
    void GiveUp(const Ptr<JSONObject>& json, bool wentOut);
    void SendExecute();
    void Transmit(const Ptr<JSONObject>& json);
    void AddRespose(ResponseData data);
    void ResposeExecute();
    void HttpTimeOut(const Ptr<JSONObject>& json);
    void ParseRespThread(ResponseData data);
    void ParseResp(const Ptr<JSONObject>& json);
    /// Whether the reply is dealt with, and must not reach its Action.
    bool DoPreProcess(const Ptr<JSONObject>& json);

    TsClient& client;
    std::map<std::int64_t, Ptr<JSONObject>> requestList;  // by id, so a request that is sent again goes first
    std::deque<ResponseData> responseList;
    NetState netState = NetState::NONE;
    double preSendTime = 0;
};

}  // namespace tamsel
