/*
 * Sorts replies by outcome and gives one general notice for failures whose reason is not listed.
 */
#include "ui/Refusals.h"

#include <algorithm>

#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"

namespace tamsel::Refusals {

bool RefusedFor(const BaseDto& reply, std::initializer_list<int> reasons) {
    return reply.IsFail() && std::ranges::find(reasons, reply.retType) != reasons.end();
}

void Tell(const BaseDto& reply) {
    if (!reply.IsSuccess()) NoticeUI::INote(LocalLang::OPT_FAIL_TRY_LATE);
}

void TellUnless(const BaseDto& reply, std::initializer_list<int> toldReasons) {
    // A success gets this far too, but Tell stays silent for it.
    if (!RefusedFor(reply, toldReasons)) Tell(reply);
}

}  // namespace tamsel::Refusals
