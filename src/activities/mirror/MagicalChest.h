// The magical chest module: bound to its key, though the client sends none of its requests.
#pragma once

#include "client/Protocol.h"
#include "common/Manager.h"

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
    int PlayCount() const { return playCount; }
    /// Tells the server of a play of the mirror, which the player's record counts at once; `shown` belongs to the
    /// window and hears the reply.
    void Play(ParamDtoDelegate shown);

private:
    int playCount = 0;
};

}  // namespace tamsel
