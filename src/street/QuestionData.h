// One of the events that a question mark in the street can start, as a record.
#pragma once

#include <string>

namespace tamsel {

struct QuestionData {
    int mId = 0;
    std::string mTitle, mText;

    std::string Log() const { return std::to_string(mId) + " " + mTitle + " " + mText; }
};

}  // namespace tamsel
