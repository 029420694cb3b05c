// Owns the records of the player and of everybody met, and knows whose home is being shown.
#pragma once

#include <map>

#include "common/Manager.h"
#include "world/user/UserData.h"
#include "world/user/WGiftFlowerData.h"

namespace tamsel {

class BaseDto;

/// The moments that some channels want to be told of.
enum class E_SENCE { E_ENTER_SERVER, E_EVEL_UP, E_CREATE_ROLE, E_EXIT_SERVER };

class UserMgr : public Manager<UserMgr> {
public:
    int MyUserId() const { return myUserId; }
    std::string strMyUserId() const { return std::to_string(myUserId); }
    void SetMyUserId(int userId) { myUserId = userId; }
    /// Null until the player's data has arrived.
    Ptr<UserData> MyUserData() const { return GetUserData(myUserId); }
    void SetMyUserData(Ptr<UserData> record) { SetUserData(myUserId, std::move(record)); }

    Ptr<UserData> GetUserData(int userId) const;
    void SetUserData(int userId, Ptr<UserData> record) { userDict[userId] = std::move(record); }
    bool HasUserData(int userId) const { return userDict.contains(userId); }
    void GC() { userDict.clear(); }
    /// Whether an account has ever been bound on this device.
    bool HasAccount() const;

    // Visits.

    /// Whose home is shown: at home, the player's own id.
    int curVisitUserId() const { return shownUserId; }
    void SetCurVisitUserId(int userId);
    /// The other player who was visited last.
    int VisitId() const { return visitId; }
    void SetVisitId(int userId) { visitId = userId; }
    Ptr<UserData> VisitData() const { return GetUserData(shownUserId); }
    bool IsMyRoom() const { return myUserId == shownUserId; }
    bool ShowVisitBtn(int userId) const { return userId != myUserId; }
    bool CanVisit(int userId) const;
    /// A refusal may leave its reason in `hint`.
    bool CanVisit(int userId, std::string& hint) const;
    bool CanVisitAndHint(int userId);
    void VisitByUserId(int userId);
    void VisitBypetId(int petId);
    /// True, after an alert, if the player has no healthy pet to leave home with.
    bool CheckCurPetSickAndHintWhenInMyHome();

    // Replies.

    /// With `add` the record is kept, and one that is kept already is refreshed in place. Without, it is the caller's.
    Ptr<UserData> ParseUserData(const JsonTable& table, bool add);
    /// Keeps the reply's "user_data", if it has any.
    Ptr<UserData> ParseUserData(const JSONObject& json);
    void ParseWGiftFlowerData(const JSONObject& json);
    void ParseQuestionMarkData(const JSONObject& json);
    /// The answer to a new-year greeting.
    void ParseBaiNianData(const JSONObject& json);
    /// Takes what a gift package held, and tells the player.
    void ParseGiftPackageData(const BaseDto& dto);

    /// Takes bound bones first. The caller has checked that there are enough.
    void PayBone(int count);
    void SubmitUserInfo(E_SENCE sence);

    Ptr<WGiftFlowerData> wGiftFlowerData = New<WGiftFlowerData>();
    std::map<int, int> inPetsDict;  ///< Each pet's emotion stage when its data arrived.
    Ptr<UserData> tUserData;        ///< The record of the house that is shown.
    int loginRand = 0;
    int continueLoginDays = 0;
    int questionMarkId = 0;  ///< What the street's question mark that was opened last turned out to be.
    DateTime lastLoginTime, preLoginTime;

private:
    /// Selects the pet that would come along. False if there is none.
    bool SelectPetForOuting();
    void TakeRecordAndItems(const JSONObject& json);

    std::map<int, Ptr<UserData>> userDict;
    int myUserId = 0, shownUserId = 0, visitId = 0;
};

}  // namespace tamsel
