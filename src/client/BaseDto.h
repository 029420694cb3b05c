// One request and, later, its reply.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/Prepaid.h"
#include "common/Engine.h"
#include "common/JSONObject.h"

namespace tamsel {

class BaseDto;
class TsClient;

using ParamDtoDelegate = std::function<void(BaseDto&)>;

/// The keys and values of a request, in the order in which they travel.
using RequestFields = std::initializer_list<JsonTable::Entry>;

namespace CommonTool {

Ptr<JSONObject> GenJSONObject(std::string_view msg, std::string_view cmd, RequestFields pairs = {});
/// Adds to `json`, or to a new object if that is null.
Ptr<JSONObject> AppendJSONObject(Ptr<JSONObject> json, std::string_view msg, std::string_view cmd,
                                 RequestFields pairs = {});

}  // namespace CommonTool

/// A feature derives from it, adds the values of its commands, and overrides GetSendJSONObject.
/// It is always held by a `Ptr`: take one from `GetDto<T>()`.
class BaseDto : public std::enable_shared_from_this<BaseDto> {
public:
    virtual ~BaseDto() = default;

    virtual Ptr<JSONObject> GetSendJSONObject() { return Request(); }

    /// Given at the first use and kept until the object is sent. Sent again, it goes under a new one, so that its
    /// reply is told from the last one's and its spends from those that went before.
    std::int64_t RequestId();
    /// The id that the object leaves under now: a new one if it has been sent before.
    std::int64_t Leave();

    // A reply may be none of the three: the server's answer can be garbled, or carry another code.
    bool IsSuccess() const;
    bool IsFail() const;
    /// The server could not be reached, and the client has answered in its place.
    bool IsNative() const;
    /// These count only while there is no `resposeJSON`.
    void SetIsSuccess(bool value) { isSucc = value; }
    void SetIsFail(bool value) { isFail = value; }
    void SetIsNative(bool value) { isNative = value; }

    /// The reply and the request. Both read as empty before the object is sent.
    const JsonTable& Recd() const;
    const JsonTable& Sent() const;
    bool RecHasKey(std::string_view key) const { return Recd().Has(key); }
    template <class T>
    T GetRecd(std::string_view key, T dftVal = Value::Zero<T>()) const {
        return Recd().Get<T>(key, std::move(dftVal));
    }
    template <class T>
    T GetSend(std::string_view key) const {
        return Sent().Get<T>(key);
    }

    /// This object as the feature's class. Throws if it is of another.
    template <class T>
    T& ParseDto() {
        return dynamic_cast<T&>(*this);
    }
    /// A handle by which to keep it or send it again; null if it is no `T`.
    template <class T = BaseDto>
    Ptr<T> Shared() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    /// Each clears its call-back and dispatches it, so a second reply needs the call-back set again.
    void ExecuteNetResponseCallback() { Execute(netResponseCallback); }
    void ExecuteUICallback() { Execute(uiCallback); }

    /// Sends `taken` along with the request, to be settled by its reply. Null is nothing. The request is stamped
    /// with its id ("spend_id"), or, when `taken` went with an earlier request already, with that one's stamp.
    void Prepay(Ptr<Prepaid> taken);
    /// The stamp that the request's payments go under.
    std::int64_t SpendId() { return spendId != 0 ? spendId : RequestId(); }
    bool HasPrepaid() const { return !prepaid.empty(); }
    /// Keeps what was taken ahead if the reply is a success, and gives it back otherwise. A second reply finds
    /// nothing left to settle.
    void SettlePrepaid();

    int userId = 0;
    Ref<TsClient> client;
    std::string msg;  ///< The module key.
    std::string cmd;
    ParamDtoDelegate netResponseCallback;  ///< For a manager; it runs first.
    ParamDtoDelegate uiCallback;           ///< For the window that asked.
    std::any uiCallbackParam;
    std::vector<std::any> param;
    Ptr<JSONObject> resposeJSON;
    int retType = 0;  ///< Why the server refused.

protected:
    /// The JSON of this object's `msg` and `cmd`, with more fields: `return Request({{"count", count}});`
    Ptr<JSONObject> Request(RequestFields pairs = {}) const { return CommonTool::GenJSONObject(msg, cmd, pairs); }

private:
    bool HasResult(std::string_view code, bool& remembered) const;
    void Execute(ParamDtoDelegate& callback);

    /// Once it has left, the next send starts a new request: a new id and, for new payments, a new stamp.
    void StartAgain();

    std::int64_t evtId = 0;
    std::int64_t spendId = 0;
    bool wentOut = false;
    std::vector<Ptr<Prepaid>> prepaid;
    mutable bool isSucc = false, isFail = false, isNative = false;
};

/// For a command without values of its own.
class DftDto final : public BaseDto {};

/// A window's call-back that hears the reply as the request's own Dto, with what was sent and what the reply filled
/// in, so that the window reads fields rather than casting: `Mgr::i().AskRooms(ReplyAs<ParkLobbyDto>(Callback(
/// &ParkLobbyUI::ShowRooms)))`, where `ShowRooms(ParkLobbyDto& rooms)` also reads `rooms.IsSuccess()`. A reply to
/// another kind of request is none of the window's and is dropped.
template <std::derived_from<BaseDto> T, class Call>
requires std::invocable<Call&, T&> ParamDtoDelegate ReplyAs(Call shown) {
    return [shown = std::move(shown)](BaseDto& reply) mutable {
        if (auto* dto = dynamic_cast<T*>(&reply)) shown(*dto);
    };
}

class DtoMgr {
public:
    explicit DtoMgr(TsClient& owner);

    template <std::derived_from<BaseDto> T>
    Ptr<T> GetDto() const {
        auto dto = New<T>();
        dto->client = client;
        return dto;
    }

private:
    Ref<TsClient> client;
};

}  // namespace tamsel
