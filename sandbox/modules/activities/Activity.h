// What other modules need of the activities: the festival's calendar and the points that a payment earns.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// A festival runs from the 1st to the 21st of each month, in three weeks.
struct Festival {
    Time start = 0, end = 0;  ///< The first moment and the last second.
    bool running = false;
    int day = 0;     ///< 1 on the 1st, while it runs.
    int period = 0;  ///< The week, 1 to 3, while it runs; 0 otherwise.
};

/// The festival that runs now, or until the 21st this month's and then next month's.
Festival FestivalAt(Time now);

/// Bones bought count towards the running week's top-up gifts and the points of the exchange.
void CreditPayment(User user, int bones);

}  // namespace sandbox
