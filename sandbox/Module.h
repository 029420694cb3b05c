// All that a module needs. docs/sandbox.md shows how to write one.
#pragma once

#include <fmt/format.h>

#include "sandbox/core/Accounts.h"
#include "sandbox/core/Coding.h"
#include "sandbox/core/Registry.h"
#include "sandbox/core/Request.h"
