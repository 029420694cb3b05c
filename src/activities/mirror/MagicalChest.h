// The magical chest module: bound to its key, though the client sends none of its requests.
#pragma once

#include "client/Protocol.h"
#include "common/Manager.h"
#include "game/tool/Money.h"

namespace tamsel {

struct MagicalChestConst : BaseConst {
    static constexpr char MSG_VAL[] = "magical_chest";
    static constexpr char CMD_INIT[] = "1";
    static constexpr char CMD_PLAY[] = "2";
    static constexpr char DATA[] = "mlyc_data";
    static constexpr char DATA_JSON[] = "mlyc_data_json";
    static constexpr char PLAY_COUNT[] = "mlyc_play_count";
};

class MagicalChestDto final : public BaseDto {};

class MagicalChestLogic final : public ABaseLogic {};

class MagicalChestAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

class MagicalChestMgr : public Manager<MagicalChestMgr> {
public:
    /// The day's plays that cost nothing; each play after them costs this many bones.
    static constexpr int FreePlays = 2, PlayBones = 1;

    int PlayCount() const { return playCount; }
    /// The plays of the mirror that the player's record counts today.
    static int Plays();
    static bool IsNextFree() { return Plays() < FreePlays; }
    /// What the player lacks for the next play: the bones, once the free plays are used.
    static GameTool::Refusal CanPlay();
    /// Tells the server of a play of the mirror, which the player's record counts at once, and takes its bones
    /// ahead past the free plays; a refusal or no answer gives back both. `shown` belongs to the window and hears
    /// the reply. A refusal, short of bones, sent nothing.
    GameTool::Refusal Play(ParamDtoDelegate shown);

private:
    int playCount = 0;
};

}  // namespace tamsel
