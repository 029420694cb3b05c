// The requests of the module "shit": a house's droppings, a new one, and one cleaned away.
#pragma once

#include "client/Protocol.h"

namespace tamsel {

namespace ShitConst {
inline constexpr const char* MSG_VAL = "shit";
inline constexpr const char* CMD_GET = "1";
inline constexpr const char* CMD_BACK = "2";
inline constexpr const char* CMD_CREATE = "3";
inline constexpr const char* DATA = "shit_data";
inline constexpr const char* DATA_JSON = "shit_data_json";
inline constexpr const char* ID = "id";
inline constexpr const char* POS = "pos";
}  // namespace ShitConst

/// One dropping; its position is local to the house's droppings layer.
struct ShitData {
    int shitId = 0;
    Vec3 pos{0};
};

class ShitDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int tUserId = 0;  ///< the house's owner
    int id = 0;
    int petsId = 0;
    Vec3 pos{0};
    Ptr<ShitData> shit;  ///< the new one, from the reply to a create
};

class ShitLogic final : public ABaseLogic {
public:
    /// Answers from memory for a house that has been loaded.
    void GetShit(int userId, ParamDtoDelegate callback);
    void BackShit(int userId, int id, ParamDtoDelegate callback = nullptr);
    void CreateShit(int userId, int petsId, Vec3 pos, ParamDtoDelegate callback);
};

class ShitAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
