/*
 * Carries posts, fetches, downloads and uploads over HttpTransfer and returns their results
 * through call-backs. An ordinary post waits in `responseList` until FinishPost takes it out,
 * called by the transfer's end or by the time check under Pump. On the GPRS fallback, requests get
 * a hand-built form body, a proxy and a cookie jar, and rely on their own timeouts. Downloaded
 * bytes go to a background worker that checks and stores them, while an upload first has a worker
 * read its file. `netSettings` picks the path as each request is made, so a later change does not
 * reroute one already started.
 */
#include "client/http/HTTPBase.h"

#include <algorithm>

#include "client/GameBridge.h"
#include "client/resource/DownLoadData.h"
#include "common/Coding.h"
#include "common/DebugTool.h"
#include "common/GameUtils.h"
#include "common/TsCfgMgr.h"
#include "engine/core/Background.h"
#include "engine/device/Files.h"

namespace tamsel {
namespace {

constexpr char UserAgent[] = "TamselPlayer";

// In real seconds.
constexpr double CheckInterval = 3;
constexpr double AnswerTimeout = 30;
/// A reply that has begun is given time, but not for ever: one that stops halfway would leave its window waiting.
constexpr float StalledReplyTimeout = 120;
constexpr float FallbackTimeout = 50;
constexpr float FallbackFileTimeout = 100;
/// A file may take long, but one that stops halfway would hold its place in the download queue, or keep its uploader
/// waiting, for ever.
constexpr float StalledFileTimeout = 30;

constexpr float UploadDelay = 1;

/// Why a transfer brought nothing of use, or nothing.
std::string Failure(const HttpTransfer& www) {
    if (!www.Succeeded()) return www.ErrorText();
    // A transfer that completes with status 404 yields "status 404", so an error page is not taken
    // for the content asked for.
    return www.Status() == 200 ? "" : fmt::format("status {}", www.Status());
}

HttpTransfer::Done Responder(Ptr<JSONObject> json, ResponseExecute responseExecute) {
    return [=](Ptr<HttpTransfer> www) {
        // `gzip` stays false here, so the receiver takes the body as plain, unlike that of a post
        // ended by FinishPost.
        if (responseExecute) responseExecute({.sendJson = json, .resp = www->Bytes(), .respError = Failure(*www)});
    };
}

/// Returns why the bytes are unsound, or nothing. Sound bytes are kept under the name if the disk allows.
std::string SaveFile(const std::string& fileName, std::string_view bytes) {
    // Checked before anything is written, so unsound bytes never replace a file already kept under
    // that name.
    std::string fault = CheckDownload(bytes);
    if (!fault.empty()) return fault;
    try {
        WriteFileAtomically(fileName, bytes);
    } catch (const std::exception& error) {
        // The bytes are at hand all the same: a full disk costs the next start another download, not this one.
        DebugTool::LogWarning("[HTTPBase.SaveFile] {}", error.what());
    }
    return "";
}

// Reached after a reply, a failed transfer and an unreadable file alike, so that the waiting
// caller hears of each.
void FinishUpload(BaseDto& dto) {
    dto.ExecuteNetResponseCallback();
    dto.ExecuteUICallback();
}

}  // namespace

// Fixed for the life of the transport, because the header, the parts and the closing line of one
// body must all carry the same boundary.
HTTPBase::HTTPBase() : boundary(fmt::format("{}{:x}", std::string(27, '-'), DateTime::Now().Ticks())) {}

// Requests

void HTTPBase::PostDataThread(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute) {
    DebugTool::Log("[HTTPBase.PostDataThread] json : {}", *json);
    if (IsFallback()) return PostData(url, json, std::move(responseExecute));

    HttpRequest request{.url = url, .body = json->PostData(), .timeout = StalledReplyTimeout};
    AddCookies(request);
    // FinishPost finds the entry again by its transfer, and CheckTimeOut measures the silence from
    // the time noted here.
    responseList.push_back({.www = HttpTransfer::Start(std::move(request), Callback(&HTTPBase::FinishPost)),
                            .sendJson = json,
                            .respFunc = std::move(responseExecute),
                            .reuqestTime = Time::Real()});
}

void HTTPBase::PostData(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute) {
    HttpRequest request = FallbackRequest(url, FallbackTimeout);
    request.headers.emplace_back("Content-Type", fmt::format("multipart/form-data; boundary=\"{}\"", boundary));
    request.body = FormParts(*json) + ClosingBoundary();
    AddCookies(request);
    // Not entered in `responseList`, so CheckTimeOut does not watch it; the 50-second timeout of
    // the request does.
    HttpTransfer::Start(std::move(request), Responder(json, std::move(responseExecute)));
}

void HTTPBase::GetDataThread(const std::string& url, const Ptr<JSONObject>& json, ResponseExecute responseExecute) {
    DebugTool::Log("[HTTPBase.GetDataThread] url : {}", url);
    HttpTransfer::Start(GetRequest(url, FallbackTimeout), Responder(json, std::move(responseExecute)));
}

std::string HTTPBase::GetGETUrl(const std::string& baseUrl, const JSONObject& json) {
    std::string url = baseUrl + "?";
    // Escaped, so that a value can neither end its field nor add fields of its own.
    for (const auto& [key, value] : json.ParamDict())
        url += fmt::format("{}={}&", CommonUtils::URLEncode(key), CommonUtils::URLEncode(value));
    // Drops the last "&", or the "?" when there are no fields. Fields a = 1 and b = x&y give
    // "?a=1&b=x%26y".
    url.pop_back();
    return url;
}

HttpRequest HTTPBase::FallbackRequest(const std::string& url, float timeout) const {
    return {.url = url,
            .headers = {{"User-Agent", UserAgent}},
            .cookies = cc,
            .proxy = TsCfgMgr::i().tsCfgData.gprsProxy,
            .timeout = timeout};
}

HttpRequest HTTPBase::GetRequest(const std::string& url, float fallbackTimeout) const {
    // Off the fallback the request is the bare address, and `fallbackTimeout` goes unused.
    if (!IsFallback()) return {.url = url};
    HttpRequest request = FallbackRequest(url, fallbackTimeout);
    request.headers.emplace_back("Accept", "*/*");
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

// Leaves the body open, so that UploadRequest can put the file's part behind the fields before
// ClosingBoundary ends it.
std::string HTTPBase::FormParts(const JSONObject& json) const {
    std::string parts;
    for (const auto& [key, value] : json.ParamDict())
        parts += fmt::format("\r\n--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}", boundary, key, value);
    return parts;
}

std::string HTTPBase::ClosingBoundary() const {
    return fmt::format("\r\n--{}--\r\n", boundary);
}

/// Hands over the post of that transfer, which has ended or is given up now.
void HTTPBase::FinishPost(const Ptr<HttpTransfer>& www) {
    const auto found = std::ranges::find(responseList, www, &Post::www);
    // The post was already handed over, or LogoutGC has dropped it: its late reply then reaches
    // nobody.
    if (found == responseList.end()) return;
    const Post post = std::move(*found);
    // Taken out before the call-back runs, which may post again and so change the list, and before
    // the Abort, so that a second call for this transfer finds nothing.
    responseList.erase(found);

    // Read before the Abort, to tell a transfer that ended by itself from one given up here.
    std::string error = www->IsDone() ? www->ErrorText() : "request time out or request error.";
    www->Abort();
    if (post.respFunc)
        post.respFunc({.sendJson = post.sendJson, .resp = www->Bytes(), .gzip = true, .respError = std::move(error)});
}

void HTTPBase::Pump() {
    // Silent posts are looked at only every 3 seconds, so one is failed some 30 to 33 seconds
    // after it was sent.
    if (Time::Real() - nowTime < CheckInterval) return;
    nowTime = Time::Real();
    CheckTimeOut();
}

void HTTPBase::CheckTimeOut() {
    // A copy, newest first, since FinishPost erases from the list and its call-backs may add to it
    // or clear it.
    const std::vector<Post> posts(responseList.rbegin(), responseList.rend());
    for (const Post& post : posts) {
        if (post.www->Progress() > 0) continue;  // a slow reply is still a reply
        // With no network a post without any answer fails at this check, without waiting out the
        // 30 seconds.
        if (netSettings == NetSettings::NOREACHABLE || Time::Real() - post.reuqestTime >= AnswerTimeout)
            FinishPost(post.www);
    }
}

// Cookies

void HTTPBase::SetCookieVal(const std::string& key, const std::string& val) {
    // Escaped on the way in, because ";" separates the pairs in the header: "a;b" is kept and sent
    // as "a%3Bb".
    cookieVals[key] = CommonUtils::URLEncode(val);
}

std::string HTTPBase::GetCookieVal(const std::string& key) const {
    return cookieVals.contains(key) ? cookieVals.at(key) : "";
}

void HTTPBase::AddCookies(HttpRequest& request) const {
    if (!HasWWWCookie()) return;
    std::string wwwCookie;
    for (const auto& [name, value] : cookieVals) wwwCookie += fmt::format("{}={};", name, value);
    request.headers.emplace_back("Cookie", std::move(wwwCookie));
}

void HTTPBase::LogoutGC() {
    responseList.clear();  // the transfers go on, so that what was sent still reaches the server
    cookieVals.clear();
    // A new jar rather than an emptied one: transfers still under way hold the old one, so their
    // cookies do not reach the next login.
    cc = New<CookieJar>();
}

// Files

void HTTPBase::DownloadFileThread(const std::string& url, const std::string& fileName, DownLoadCallBack callback,
                                  const Ptr<DownLoadData>& data) {
    // Nothing here refers to the transport: a download may outlast the client that started it.
    HttpRequest request = GetRequest(url, FallbackFileTimeout);
    request.stallTimeout = StalledFileTimeout;
    data->www = HttpTransfer::Start(std::move(request), [=](Ptr<HttpTransfer> www) {
        const auto finish = [=](std::string failure) {
            if (!failure.empty()) DebugTool::Log("[HTTPBase.DownloadFileThread] url : {}, error : {}", url, failure);
            data->Finish(www->Bytes(), std::move(failure));
            if (callback) callback(data);
        };
        // A failed transfer or a status other than 200 ends here, before the disk is touched.
        if (std::string failure = Failure(*www); !failure.empty()) return finish(std::move(failure));
        // The worker gets its own copy of the bytes and the name; the text that SaveFile returns
        // goes to `finish`, where an empty one means success.
        Background::Compute([fileName, bytes = www->Bytes()] { return SaveFile(fileName, bytes); }, finish);
    });
}

void HTTPBase::UploadFileThread(const std::string& url, const std::string& paramName, const std::string& file,
                                const std::string& contentType, const Ptr<BaseDto>& dto) {
    const Upload job{url, paramName, file, contentType, dto};
    if (IsFallback())
        UploadFile(job, true);
    else
        GameBridge::tsClient->StartRoutine(UploadFileThreadWWW(job));
}

// The job is taken by value because the routine resumes after its caller has returned, when a
// reference would dangle.
Routine HTTPBase::UploadFileThreadWWW(Upload job) {
    co_await Seconds(UploadDelay);
    UploadFile(job, false);
}

void HTTPBase::UploadFile(const Upload& job, bool fallback) {
    // Built when the upload really starts, so off the fallback it holds the dto's fields as they
    // are after the delay.
    job.dto->resposeJSON = job.dto->GetSendJSONObject();
    const auto takeReply = [dto = job.dto](Ptr<HttpTransfer> www) {
        if (www->Succeeded())
            dto->resposeJSON->ParseRecdJosn(GameUtils::GzipUncompressStr(www->Bytes()));
        else
            DebugTool::LogError("[HTTPBase.UploadFile] {}", www->ErrorText());
        FinishUpload(*dto);
    };
    const auto send = [=, this](const std::optional<std::string>& bytes) {
        if (!bytes) {
            DebugTool::LogError("[HTTPBase.UploadFile] cannot read {}", job.file);
            return FinishUpload(*job.dto);
        }
        HttpRequest request = UploadRequest(job, *bytes, fallback);
        request.stallTimeout = StalledFileTimeout;
        // Only the latest upload is kept, so IsUp and UpPercent speak of that one.
        upload = HttpTransfer::Start(std::move(request), Callback(takeReply));
    };
    Background::Compute([file = job.file] { return ReadFile(file); }, Callback(send));
}

HttpRequest HTTPBase::UploadRequest(const Upload& job, const std::string& bytes, bool fallback) const {
    JSONObject& json = *job.dto->resposeJSON;
    const size_t slash = job.file.rfind('/');
    // "a/b/pic.png" gives "/pic.png", while a name without a slash is used whole.
    const std::string fileName = job.file.substr(slash == std::string::npos ? 0 : slash);  // the server expects the "/"
    if (!fallback) {
        // Copied, so that adding the file leaves the request's own form as it was.
        WebForm form = json.WForm() ? *json.WForm() : WebForm();
        form.AddFile(job.paramName, bytes, fileName);
        return HttpRequest::Post(job.url, form);
    }
    HttpRequest request = FallbackRequest(job.url, FallbackFileTimeout);
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body = fmt::format(
        "{}\r\n--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}{}",
        FormParts(json), boundary, job.paramName, fileName, job.contentType, bytes, ClosingBoundary());
    return request;
}

}  // namespace tamsel
