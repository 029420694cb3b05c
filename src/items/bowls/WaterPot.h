// The water bowl.
#pragma once

#include "items/bowls/Bowl.h"
