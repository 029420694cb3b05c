// The gifts, for the modules that give them or turn them into something else: a breed bought from the shop comes as a
// gift, and "pets" 19 turns such a gift into a dog.
#pragma once

#include <string>

#include "sandbox/core/Request.h"

namespace sandbox {

/// A state-1 gift of `itemId` from `from` to `to`, with those words.
void SendGift(User from, User to, const std::string& itemId, const std::string& words);
/// A gift that carries a request for the next stage between two dogs, in the state that asks it (101 or 110), with
/// both dogs' ids and Base64 names, the sender's first, as "param". Gives its id.
int SendRequestGift(User from, User to, const std::string& itemId, const std::string& words, int state,
                    const std::string& param);
/// The receiver has answered the request that gift `id` carried: it shows as agreed or refused.
void AnswerRequestGift(User to, int id, bool agree);
/// The user's gift of that id whose item is a breed and that has not become a dog yet; refuses with NoRecord.
Json& UnclaimedPetGift(User user, int giftId);
/// A gift that has been handed over.
void CloseGift(Json& gift);
/// Whether a text holds no word of xml/charactersFilterCfg.
bool IsClean(World& world, const std::string& text);
/// Refuses a text that holds such a word, with DirtyWord.
void RequireClean(World& world, const std::string& text);

}  // namespace sandbox
