// The HTTP transport under the request queue: posts, fetches, files and the cookies that say who the player is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/Delegates.h"
#include "engine/net/Http.h"

namespace tamsel {

/// The kind of network. GPRS is the fallback for carriers that mangle requests: multipart bodies, through a proxy.
enum class NetSettings { NONE, NOREACHABLE, WIFI, G3, GPRS, WEB, STAND_ALONE, EDITOR };

struct CookieConst {
    static constexpr char PLAT[] = "cookie_plat";
    static constexpr char GAME_ID[] = "cookie_game_id";
    static constexpr char MIEI[] = "cookie_miei";
    static constexpr char USER_ID[] = "cookie_user_id";
    static constexpr char LOGIN_RAND[] = "cookie_login_rand";
    static constexpr char VER[] = "cookie_ver";
    static constexpr char USER_PLATE[] = "cookie_user_plate";
    static constexpr char NICK_NAME[] = "cookie_nick_name";
};

/// One finished exchange.
struct ResponseData {
    Ptr<JSONObject> sendJson;
    std::string resp;       ///< The body as it came.
    bool gzip = false;      ///< Whether it may be packed.
    std::string respError;  ///< Empty unless the exchange failed.
};

using ResponseExecute = std::function<void(ResponseData)>;

/// Every exchange moves its bytes on a thread of its own, and calls back on the main thread.
class HTTPBase final : public Tracked {
public:
    HTTPBase();

    void PostDataThread(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute);
    /// Fetches `url` as it is; `json` only comes back with the reply.
    void GetDataThread(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute);
    /// `baseUrl` with the fields as its query, each key and value escaped.
    static std::string GetGETUrl(const std::string& baseUrl, const JSONObject& json);

    /// Leaves the outcome in the record. Only a whole and sound file is given the name `fileName`.
    void DownloadFileThread(const std::string& url, const std::string& fileName, DownLoadCallBack callback,
                            const Ptr<DownLoadData>& data);
    /// Posts the file with the request's fields. No Action sees the reply; after a failure it is empty.
    void UploadFileThread(const std::string& url, const std::string& paramName, const std::string& file,
                          const std::string& contentType, const Ptr<BaseDto>& dto);
    bool IsUp() const { return upload && !upload->IsDone(); }
    float UpPercent() const { return upload ? upload->UploadProgress() : 0; }

    /// Fails the posts that have had no answer for too long.
    void Pump();
    /// The posts whose replies have not been handled yet.
    size_t PostsUnderWay() const { return responseList.size(); }

    void SetCookieVal(const std::string& key, const std::string& val);
    /// As it travels, escaped.
    std::string GetCookieVal(const std::string& key) const;
    bool HasWWWCookie() const { return !cookieVals.empty(); }
    /// Forgets the cookies, and the posts under way with their call-backs.
    void LogoutGC();

    /// It outlasts a logout.
    static inline NetSettings netSettings = NetSettings::NONE;

private:
    struct Post {
        Ptr<HttpTransfer> www;
        Ptr<JSONObject> sendJson;
        ResponseExecute respFunc;
        double reuqestTime = 0;
    };
    struct Upload {
        std::string url, paramName, file, contentType;
        Ptr<BaseDto> dto;
    };

    static bool IsFallback() { return netSettings == NetSettings::GPRS; }
    HttpRequest FallbackRequest(const std::string& url, float timeout) const;
    HttpRequest GetRequest(const std::string& url, float fallbackTimeout) const;
    std::string FormParts(const JSONObject& json) const;
    std::string ClosingBoundary() const;
    void AddCookies(HttpRequest& request) const;
    void PostData(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute);
    void FinishPost(const Ptr<HttpTransfer>& www);
    void CheckTimeOut();

    Routine UploadFileThreadWWW(Upload job);
    void UploadFile(const Upload& job, bool fallback);
    HttpRequest UploadRequest(const Upload& job, const std::string& bytes, bool fallback) const;

    const std::string boundary;
    OrderedMap<std::string, std::string> cookieVals;
    Ptr<CookieJar> cc = New<CookieJar>();  // what replies set, on the fallback only
    std::vector<Post> responseList;
    Ptr<HttpTransfer> upload;
    double nowTime = 0;
};

}  // namespace tamsel
