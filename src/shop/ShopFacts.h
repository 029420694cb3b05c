// What happened in the shop, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player tapped a goods card, which opens its detail.
struct GoodsTapped {};

/// The player confirmed a purchase in the detail window.
struct PurchaseConfirmed {};

}  // namespace tamsel
