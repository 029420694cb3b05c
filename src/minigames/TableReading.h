// How the mini-games read their tables: whole numbers that must be there and sound, and lists of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

class XmlRow;

namespace TableReading {

/// Throws unless the text is a whole number.
int Strict(std::string_view text, std::string_view what);
/// The attribute, which must be a whole number.
int Number(const XmlRow& row, std::string_view name);
/// The numbers of a list parted by `separator`; an empty text is none. Throws on any that is not a number.
std::vector<int> Numbers(const std::string& text, char separator);

}  // namespace TableReading
}  // namespace tamsel
