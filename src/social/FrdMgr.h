// The player's friends, the players near the device, the users the player has black-listed and those who have
// black-listed the player: the lists, their users' records, and the friend requests sent in this login. Every feature
// that shows another player asks it about them. It knows no window: the panel listens through the hooks below.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "social/FrdConst.h"
#include "social/FrdItemData.h"

namespace tamsel {

class BaseDto;
class JsonTable;
class UserData;

class FrdMgr : public Manager<FrdMgr> {
public:
    using Entries = std::vector<Ptr<FrdItemData>>;

    /// Friend ids, the player's own among them, at which no further request is sent.
    static constexpr int MAX_FRD_CNT = 100;
    /// Seen within this many minutes, a friend counts as online.
    static constexpr int ONLINE_MINUTES = 15;

    /// A reply of the module has come, while the player is in the street: the friend panel, if it is open, shows its
    /// open tab again.
    static inline Hook<void(const std::string& cmd)> FreshPanel;
    /// The record that the street holds of a user, for an accepted request that brought none.
    static inline Hook<Ptr<UserData>(int userId)> StreetUserData;
    /// A friend's dogs have come for a race's challenge (`AskPets`).
    static inline Hook<void(const JsonTable& recd)> RacerPetsCame;

    FrdMgr();

    // Membership

    bool Contains(int type, int userId) const;
    bool ContainsFrd(int userId) const;
    bool ContainsNear(int userId) const;
    bool ContainsBlack(int userId) const;
    bool ContainsBlacked(int userId) const;

    // The lists

    /// The live list of a type, or null for a type without one.
    Entries* GetFrdListByType(int type);
    /// The live friend ids, the player's own first once the list has come.
    const std::vector<int>& GetFrdUserIdList();
    /// The entry of a user on a list, or null.
    Ptr<FrdItemData> GetData(int type, int userId);
    /// The entry last added for a user on any list, or null.
    Ptr<FrdItemData> GetToBlackData(int userId) const;
    void AddData(int type, const Ptr<FrdItemData>& data, bool bNeedSaveImmediately);
    void DelData(int type, int userId);
    void ClearList(int type);
    /// The number of friends, the player aside.
    int FriendCount() const;

    void SetChanged();
    /// Nothing is stored on the device: every login fetches the lists again. It clears the changed mark.
    void SaveFrdToFile();

    /// Takes the friends' online states from the server's poll.
    void ParseOnline(const BaseDto& dto);
    /// Orders the friends by level and reports their number to the achievements.
    void FreshFrdNumForAchievement();
    static UserOperData GetUserOperData(int type);

    void GC();

    // Friend operations

    void SendAdd(int tUserId);
    /// A request has gone through: no second one to the same user in this login.
    void AddSend(int tUserId);
    bool HasSentAdd(int tUserId) const;
    void SendDel(int tUserId);
    void SendBlack(int tUserId);
    /// Black-lists `tUserId` once the server agrees: the lists change with the reply alone.
    void AskBlack(int tUserId);
    /// The dogs of `userId`, to race against: a successful reply goes to `RacerPetsCame`.
    void AskPets(int userId, ParamDtoDelegate shown);
    /// Asks first, then black-lists.
    void OnClickSendBlack(const Ptr<UserData>& userData);
    void OnClickBlack(const Ptr<UserData>& userData);

    // Loading and replies

    /// The friend list once in the manager's life; unless `isLoad`, the players near the device once an hour.
    void LoadFrdData(bool isLoad);
    void FrdCallBack(BaseDto& dto);
    void FrdCallBack();
    void ParseFrdGet(const JsonTable& json);
    void ParseList(const JsonTable& table, std::string_view key);
    void ParseFrdGetNear(const JsonTable& json);

    std::string m_strFrdLastRecieveTime;
    bool isGeted = false;

private:
    /// The player's own entry, first in the friend list, with a placeholder record that sorts it first.
    void AddOwnEntry();

    std::map<int, Entries> mDictFrd;
    std::map<int, std::vector<int>> mDictId;
    std::vector<int> mListAdd;
    std::map<int, Ptr<UserData>> userDataDict;
    std::map<int, Ptr<FrdItemData>> frdItemDataDict;
    bool m_bFrdChanged = false;
    double preSendNearTime = -99999;
};

}  // namespace tamsel
