// What the other features use of the relations between dogs: the records and their levels (InterMgr), the requests
// of "inter" (InterProtocol.h), and the window over another player's dog (InterUI); the litters and their adoption
// (BabyMgr), and the donation of a dog for blessing runes and their compounding (PetDonateUI).
#pragma once

#include "relations/InterConst.h"
#include "relations/InterData.h"
#include "relations/InterMgr.h"
#include "relations/InterProtocol.h"
#include "relations/baby/BabyMgr.h"
#include "relations/baby/BabyProtocol.h"
#include "relations/baby/ui/BabyCreateUI.h"
#include "relations/baby/ui/Birth.h"
#include "relations/baby/ui/SelectPetUI.h"
#include "relations/donate/PetDonateMgr.h"
#include "relations/donate/ui/PetDonateUI.h"
#include "relations/mating/ui/PetBirthUI.h"
#include "relations/ui/InterUI.h"
#include "relations/ui/PetRelationsPage.h"
