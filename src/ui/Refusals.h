// What a window says when the server did not do what the player asked, and nothing else has said why: a refusal
// with a reason of its own is worded by the feature that knows it, the rest by this one notice.
#pragma once

#include <initializer_list>

#include "client/BaseConst.h"
#include "client/BaseDto.h"

namespace tamsel::Refusals {

/// The refusal of a text that holds a forbidden word, which the feature that sent the text words itself.
inline constexpr int DirtyWord = BaseConst::Code(BaseConst::RET_TYPE_HAS_DIRTY_WORD);
/// Refusals for want of bones, and of gold.
inline constexpr int NoBones = BaseConst::Code(BaseConst::RET_TYPE_NO_RMB_MONEY);
inline constexpr int NoGold = BaseConst::Code(BaseConst::RET_TYPE_NO_GAME_MONEY);

/// The server refused it for one of these reasons (its ret_type).
bool RefusedFor(const BaseDto& reply, std::initializer_list<int> reasons);
/// Unless the reply succeeded, a notice asks the player to try again: it was refused, or never reached the server.
void Tell(const BaseDto& reply);
/// The same, but a refusal for one of these reasons has been told already.
void TellUnless(const BaseDto& reply, std::initializer_list<int> toldReasons);

}  // namespace tamsel::Refusals
