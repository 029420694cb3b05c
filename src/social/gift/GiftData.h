// A gift that the player has received, as the server keeps it: who sent what with which words, and how far it has
// come (GiftConst's states). The record of them is `SendGiftRecord`, newest first.
#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "social/AbstractRecordData.h"

namespace tamsel {

class GiftData final : public AbstractRecordData {
public:
    std::string ToString() const;

    /// By its state: a gift, a thank-back, or a request of love or marriage.
    std::string GetContent() const override;
    void Parse(const JsonTable& table) override;
    JsonTable ToLocalTable() const override;

    /// Whether its item is a breed, which becomes a dog rather than a bag item.
    bool IsPet() const;
    /// A field of its parameters, or the empty text.
    std::string Param(std::size_t n) const { return n < paramArr.size() ? paramArr[n] : std::string(); }
    std::string SenderName() const;
    int SenderId() const;

    int state = 0;
    std::string itemId;    ///< In hexadecimal.
    std::string sendWord;  ///< The sender's words, decoded.
};

/// The gifts received, as last fetched: at most `COUNT_LIMIT`, newest first, one per id.
class SendGiftRecord {
public:
    /// The cache file's form. The game never writes it: `Save` does nothing.
    JsonTable ToTable() const;
    void Save() const {}

    bool init = false;
    DateTime lastFreshTime;  ///< The least date until a reply has filled it.
    int maxId = 0;
    std::vector<Ptr<GiftData>> datas;
};

}  // namespace tamsel
