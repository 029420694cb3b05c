// The records about another player that lists show with a date: fresh news and system messages (FreshNewsData), and
// received gifts, which derive their own.
#pragma once

#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class UserData;

class AbstractRecordData : public TsWrapItemData {
public:
    virtual void Init(const std::string& /*key*/) {}
    /// What the row shows.
    virtual std::string GetContent() const = 0;
    /// A null table leaves the record as it is.
    virtual void Parse(const JsonTable& table);
    /// The record as a table of its cache file.
    virtual JsonTable ToLocalTable() const;

    /// "HH:mm:ss" on the device's day, else "yy/MM/dd HH:mm:ss".
    std::string DisplayPublishTime() const;

    std::string publishTime;
    int type = 0;
    std::vector<std::string> paramArr;
    std::string paramStr;
    Ptr<UserData> userData;
};

/// A news record or a system message: its text is the message id's, filled with its parameters.
class FreshNewsData final : public AbstractRecordData {
public:
    /// A completed payment was reported: the purse is to be asked for again.
    static inline Hook<void()> PaymentReported;

    std::string GetContent() const override;
    void Parse(const JsonTable& table) override;
    JsonTable ToLocalTable() const override;

    std::string msgId;

private:
    void ReadPayment();
};

}  // namespace tamsel
