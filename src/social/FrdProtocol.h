// What the friends' module sends and where its replies go: the lists (1), a request (2), deleting (3), black-listing
// (4), accepting (5), the players near the device (6) and a request that was accepted (7).
#pragma once

#include "client/Protocol.h"
#include "social/FrdConst.h"

namespace tamsel {

class UserData;

class FrdDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int m_tUserId = 0;  ///< The user the request is about.
};

class FrdLogic final : public ABaseLogic {
public:
    void GetFrd();
    void GetNear();
    void AddFrd(int tUserId);
    void DelFrd(int tUserId);
    void BlackFrd(int tUserId);
    void AcceptFrd(int tUserId);

    // The changes that replies and system messages make to the lists; nothing is sent.

    /// With the record in `json`, else the one the game or the street holds.
    static void DoAddFrd(int tUserId, const JsonTable& json);
    static void DoAddFrd(const Ptr<UserData>& userdata);
    static void DoDelete(int tUserId);
    static void DoBlack(int tUserId);
    static void DoBlacked(int tUserId);

private:
    void Send(std::string_view cmd, int tUserId = 0);
};

class FrdAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
