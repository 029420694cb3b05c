// What happened at the market, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The market's window has opened.
struct MarketOpened {};

}  // namespace tamsel
