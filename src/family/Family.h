// What the other features use of families: the manager with its tables and records, the requests, and the list of
// families, which the street opens.
#pragma once

#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyListUI.h"
