// What the other features use of the relations between dogs: the records and their levels (InterMgr), the requests
// of "inter" (InterProtocol.h), and the window over another player's dog (InterUI).
#pragma once

#include "relations/InterConst.h"
#include "relations/InterData.h"
#include "relations/InterMgr.h"
#include "relations/InterProtocol.h"
