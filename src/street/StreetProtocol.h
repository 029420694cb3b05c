// What the street sends and where its replies go: blocks of houses and finds by plate (command 1), the players near
// the device (command 2).
#pragma once

#include <string>

#include "client/Protocol.h"
#include "street/StreetConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

class StreetDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int m_nRecord = -1;    ///< The block asked for.
    int m_nCnt = -1;       ///< The blocks of a find, 1 to 3; -1 for a plain block request.
    int m_nPlate = -1;     ///< The plate looked for by a find or by the first request.
    bool isFirst = false;  ///< The first request on entering the street; not sent.
    int petsId = 0, mainPetsType = 0;
    std::string petsClothes;
    int latitude = 0, longitude = 0;  ///< Degrees times 100000.
};

class StreetLogic final : public ABaseLogic {
public:
    void GetRecord(int record, int plate, ParamDtoDelegate callback, bool isFirst) {
        GetRecord(record, -1, plate, std::move(callback), isFirst);
    }
    void GetRecord(int record, int cnt, int plate, ParamDtoDelegate callback, bool isFirst);
    void GetOnline();
    void GetLastLocationCall(const LocationInfo& info, const std::string& param);
    void SetEffectParent(const Ref<Node>& transform);
};

class StreetAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
    void DoNative(BaseDto& dto) override;

    void GetRecordSuccess(BaseDto& dto);
    void OnGetOnline(BaseDto& dto);
};

/// The device's degrees as the street sends them: times 100000, rounded down.
int StreetDegrees(double degrees);

}  // namespace tamsel
