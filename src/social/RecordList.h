// What the lists of dated records about other players share: news, board messages and notices are kept newest
// first, one per id, at most a number of them; their writer is read from the record's own table; and their times
// show without the date when they are today's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Engine.h"
#include "common/Value.h"

namespace tamsel {

class UserData;

/// Puts `record` before the first one with a lower id, or in place of one with the same id, and then drops the
/// lowest ids beyond `limit`.
template <class Record>
void MergeRecord(std::vector<Ptr<Record>>& list, Ptr<Record> record, std::size_t limit) {
    auto at = list.begin();
    while (at != list.end() && (*at)->id > record->id) ++at;
    if (at != list.end() && (*at)->id == record->id)
        *at = std::move(record);
    else
        list.insert(at, std::move(record));
    if (list.size() > limit) list.resize(limit);
}

/// Each value of `table` parsed into a new record and merged, in the table's order.
template <class Record>
void MergeRecords(const JsonTable& table, std::vector<Ptr<Record>>& list, std::size_t limit) {
    if (!table) return;
    for (const auto& [key, value] : table.Entries()) {
        if (key.empty()) continue;
        auto record = New<Record>();
        record->Parse(value.template As<JsonTable>());
        MergeRecord(list, std::move(record), limit);
    }
}

/// The writer of a record, with the head picture and gender of the record's table; not kept among the known users.
Ptr<UserData> ParseRecordUser(const JsonTable& table);

/// "HH:mm:ss" on the device's day, else "yy/MM/dd HH:mm:ss"; a time that does not read is now, an empty one stays.
std::string RecordTime(const std::string& publishTime);

/// Whether the refresh rule of a record list asks again: never filled, or the minutes of the time since (0 to 59,
/// not the whole minutes) above `interval`.
bool RecordStale(DateTime lastFreshTime, int interval);

}  // namespace tamsel
