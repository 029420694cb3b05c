// What the module "task" sends and what its replies carry. The requests are built in tasks/TaskProtocol.cpp.
#pragma once

#include <string>
#include <vector>

#include "client/Protocol.h"
#include "world/tasks/TaskConst.h"

namespace tamsel {

class TaskDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;
    std::vector<int> CommittedIds() const;

    std::string strUpdateTask;  ///< "100003_1,300001_2"
    std::string strCommitTask;  ///< "100003_300001"
};

}  // namespace tamsel
