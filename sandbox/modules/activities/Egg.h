// What an egg holds when it is opened: a gift package of the stand-in's own table.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// Pays out a package drawn by weight, and answers with what it gave.
void OpenEgg(Request& r);

}  // namespace sandbox
