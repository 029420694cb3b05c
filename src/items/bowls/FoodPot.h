// The food bowl.
#pragma once

#include "items/bowls/Bowl.h"
