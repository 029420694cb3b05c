// What one row of a scrolling list (ui/TsUIWrapContent.h) shows: plain data, which a record that a place's model
// keeps may be.
#pragma once

#include "client/BaseData.h"

namespace tamsel {

/// The base of what one row shows.
class TsWrapItemData : public BaseData {
public:
    virtual ~TsWrapItemData() = default;

    int id = 0;
};

}  // namespace tamsel
