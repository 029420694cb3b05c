#include "house/paint/PaintMgr.h"

namespace tamsel {

PaintMgr::PaintMgr() = default;

}  // namespace tamsel
