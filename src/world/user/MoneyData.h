// The player's three currencies.
#pragma once

#include "client/BaseData.h"
#include "common/Engine.h"

namespace tamsel {

class JSONObject;

namespace MoneyConst {
inline constexpr char DATA[] = "money_data";
inline constexpr char GAME_MONEY[] = "game_money", RMB_MONEY[] = "rmb_money", BIND_MONEY[] = "bind_money";
inline constexpr char EXTEND_MONEY[] = "extend_money";
inline constexpr char ADD_GAME_MONEY[] = "add_game_money", ADD_RMB_MONEY[] = "add_rmb_money";
inline constexpr char ADD_BIND_MONEY[] = "add_bind_money";

/// The items that stand for the currencies among prizes.
inline constexpr char GOLD_ITEM_ID[] = "60a00101", BONE_ITEM_ID[] = "60b00101", BIND_BONE_ITEM_ID[] = "60c00101";
}  // namespace MoneyConst

class MoneyData : public BaseData {
public:
    /// Each carries the new amount, and is raised on every set.
    static inline Event<int> BoneChanged, GoldChanged, BindBoneChanged;

    /// Bones that were paid for.
    int Bone() const { return bone; }
    int Gold() const { return gold; }
    /// Bones that the game granted. They are spent first.
    int BindBone() const { return bindBone; }
    void SetBone(int value);
    void SetGold(int value);
    void SetBindBone(int value);

    int TotalBone() const { return bone + bindBone; }
    bool HasEnoughBone(int count) const { return TotalBone() >= count; }

    /// Takes the reply's "money_data", if it has any.
    void ParseData(const JSONObject& json);

private:
    int bone = 0, gold = 0, bindBone = 0;
};

}  // namespace tamsel
