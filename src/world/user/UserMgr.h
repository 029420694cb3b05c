// Owns the records of the player and of everybody met, and knows whose home is being shown.
#pragma once

#include <map>
#include <optional>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "world/Location.h"
#include "world/user/UserData.h"
#include "world/user/WGiftFlowerData.h"

namespace tamsel {

class StdItem;

/// The moments that some channels want to be told of.
enum class E_SENCE { E_ENTER_SERVER, E_EVEL_UP, E_CREATE_ROLE, E_EXIT_SERVER };

/// What the player is congratulated on.
enum class E_UPGRADE_UI_TYPE { E_NONE, E_UPGRADE_WITH_PRIZE, E_UPGRADE_NO_PRIZE, E_GOT_PRIZE };

class UserMgr final : public Manager<UserMgr>, public UserRecordAsks {
public:
    /// It answers what the records ask while it is there.
    UserMgr() { UserData::asks = this; }
    ~UserMgr() override;

    int MyUserId() const override { return myUserId; }
    std::string strMyUserId() const { return std::to_string(myUserId); }
    void SetMyUserId(int userId) { myUserId = userId; }
    /// Null until the player's data has arrived.
    Ptr<UserData> MyUserData() const override { return GetUserData(myUserId); }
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

    void SubmitUserInfo(E_SENCE sence);

    // The player's level.

    /// A rise of the player's own level is celebrated, except while the new player's guide runs, and from level 15
    /// the beauty contest's vote task begins once he holds a ticket.
    void OwnLevelSet(const UserData& me, int before) override;
    /// The highest level that the player reached while the guide ran, which passed in silence, is celebrated once it
    /// is over.
    void CelebrateLevelHeldByGuide();

    // What the records ask of the game above them.

    /// Asks the player to prove who they are.
    static inline Hook<void()> OpenAuth;
    /// Congratulates the player on a new level or a prize; several are shown one after another. It shows nothing
    /// before the game is entered, or while the guide runs.
    static inline Hook<void(E_UPGRADE_UI_TYPE type, Ptr<StdItem> item, std::string text, int count)> Congratulate;
    /// The player's new level may have brought new tasks.
    static inline Hook<void()> RefreshTasks;
    /// Where the player is.
    static inline Hook<Location()> PlayerLocation;
    /// The player leaves `from`, a room of the home, for somebody else's.
    static inline Hook<void(Location from)> LeavesHome;
    /// Whether a house is on show.
    static inline Hook<bool()> IsHouseShown;
    /// Asks for the bag, which holds the furniture, of the player who is visited.
    static inline Hook<void(int hostId, ParamDtoDelegate reply)> GetHostBag;
    /// Shows the house of the player who is visited, from the reply that brought their bag.
    static inline Hook<void(BaseDto& bagReply)> ShowHostHouse;
    /// Shows the player's own house once the record has come.
    static inline Hook<void(BaseDto& reply)> EnterMyHouse;
    /// A robot has been charged.
    static inline Hook<void()> RobotCharged;
    /// The dog that the scene selected last, if it shows any of the player's dogs.
    static inline Hook<std::optional<Ptr<PetData>>()> SelectedPetInScene;
    static inline Hook<void(Ptr<PetData> pet)> SelectPetInScene;
    /// Why a visit to `userId` is refused, or nothing.
    static inline Hook<std::string(int userId)> VisitRefusal;

    /// The reply that brought a VIP's daily package or power.
    static inline Event<const JSONObject&> VipPrizeReplied;
    /// The player's own record has been read, with the days of the daily sign-in.
    static inline Event<const UserData&> SignInRead;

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
    void CelebrateLevel(const UserData& me);

    std::map<int, Ptr<UserData>> userDict;
    int myUserId = 0, shownUserId = 0, visitId = 0;
    bool levelHeldByGuide = false;
};

}  // namespace tamsel
