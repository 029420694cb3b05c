// What the other features use of the pets: the script on a dog's model and the making of one (BasePetScript,
// PetFactory), the pets' requests (PetMgr, PetProtocol.h), dressing (PetDressMgr), and the windows that others open or
// ask about: the bath, the sick bar and the training panel. The dog workbench alone reaches PetSkin, through PUBLIC.
#pragma once

#include "pet/BasePetScript.h"
#include "pet/PetFactory.h"
#include "pet/PetMgr.h"
#include "pet/PetProtocol.h"
#include "pet/look/PetDressMgr.h"
#include "pet/training/PracticeUI.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/SickUI.h"
