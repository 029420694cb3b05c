// Where the older features reach the newer ones and the head-up display: each hook that a folder declares in its
// public header is answered here, from above.
#include "game/start/Wiring.h"

namespace tamsel {

void Wiring::ConnectHooks() {}

}  // namespace tamsel
