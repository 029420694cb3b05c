// All that a feature needs to write its Dto, Logic and Action. docs/requests.md shows how.
#pragma once

#include "client/ABaseLogic.h"
#include "client/AbstractBaseAction.h"
#include "client/BaseConst.h"
#include "client/BaseDto.h"
#include "client/GameBridge.h"
#include "client/TsClient.h"
