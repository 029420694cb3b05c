/*
 * Reads JSON through parser events and writes it by recursion. `Decode` feeds a `Reader`, which
 * keeps a stack of open containers and puts each value into the innermost. `Encode` walks a value
 * with `Write`, which calls itself for tables and lists. Both sides hold to `MaxDepth`. Numbers
 * are decoded as texts, so decoding 5 and encoding the result gives "5" in quotes.
 */
#include "common/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tamsel::Json {
namespace {

/// Builds a value from the parser's events.
class Reader final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool flag) override { return Put(flag); }
    // The parser reports numbers without a minus sign as unsigned, so a zero here was written as
    // "-0".
    bool number_integer(std::int64_t number) override { return Put(number ? std::to_string(number) : "-0"); }
    bool number_unsigned(std::uint64_t number) override { return Put(std::to_string(number)); }
    // Keeps the written digits instead of the rounded double: 1.50 stays "1.50", and an integer
    // too long for 64 bits, which the parser also reports here, loses none.
    bool number_float(double, const std::string& written) override { return Put(written); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open({.table = JsonTable(), .list = nullptr}); }
    bool start_array(size_t) override { return Open({.table = nullptr, .list = JsonList()}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        nextKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // Exactly one of the two is set; `Put` tells them apart by whether `table` is null.
    struct Container {
        JsonTable table;
        JsonList list;
    };

    bool Put(Value value) {
        // No open container means that this is the outermost value.
        if (open.empty())
            root = std::move(value);
        else if (open.back().table)
            open.back().table.Set(nextKey, std::move(value));
        else
            open.back().list.Add(std::move(value));
        return true;
    }
    bool Open(Container container) {
        // The container joins its parent while still empty and is filled later through the stack,
        // which relies on both handles sharing one container. It must also come before any inner
        // key, which would overwrite `nextKey`.
        Put(container.table ? Value(container.table) : Value(container.list));
        open.push_back(std::move(container));
        // The 65th open container returns false, which stops the parser and makes `Decode` give
        // nothing.
        return open.size() <= MaxDepth;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Container> open;
    std::string nextKey;
};

void WriteText(std::string& out, std::string_view text) {
    // `Escaped` and `Letters` run in the same order: a line feed is found at 4, where `Letters`
    // has "n".
    constexpr std::u16string_view Escaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    out += '"';
    // JSON escapes are UTF-16 units, so a character beyond U+FFFF becomes two: U+1F600 is written
    // as d83d and de00.
    for (const char16_t unit : text::ToUtf16(text)) {
        if (const size_t at = Escaped.find(unit); at != Escaped.npos)
            out += {'\\', Letters[at]};
        else if (unit < 32 || unit > 126)
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        else
            out += static_cast<char>(unit);
    }
    out += '"';
}

void WriteEach(std::string& out, std::string_view brackets, const auto& elements, auto writeOne) {
    out += brackets.front();
    const char* separator = "";
    for (const auto& element : elements) {
        // Gives "" for the first element and ", " from then on.
        out += std::exchange(separator, ", ");
        writeOne(element);
    }
    out += brackets.back();
}

// JSON has no NaN or infinity; those, like values that are no number, are written as null.
bool IsFiniteNumber(const Value& value) {
    if (const auto* number = value.If<float>()) return std::isfinite(*number);
    if (const auto* number = value.If<double>()) return std::isfinite(*number);
    return value.If<int>() || value.If<std::int64_t>() || value.If<std::uint64_t>();
}

void Write(std::string& out, const Value& value, int depth) {
    // The outermost value has depth 0, so a plain value inside 64 nested lists has depth 64 and
    // still passes. A value that holds itself ends here instead of exhausting the stack.
    if (depth > MaxDepth) throw engine::Error("a value is nested more than {} deep, or holds itself", MaxDepth);
    if (const auto* text = value.If<std::string>()) {
        WriteText(out, *text);
    } else if (const auto* table = value.If<JsonTable>()) {
        WriteEach(out, "{}", table->Entries(), [&](const JsonTable::Entry& entry) {
            WriteText(out, entry.first);
            Write(out += ':', entry.second, depth + 1);
        });
    } else if (const auto* list = value.If<JsonList>()) {
        WriteEach(out, "[]", *list, [&](const Value& element) { Write(out, element, depth + 1); });
    } else if (const auto* bytes = value.If<Bytes>()) {
        WriteEach(out, "[]", *bytes, [&](int byte) { out += std::to_string(byte); });
    } else if (const auto* flag = value.If<bool>()) {
        out += *flag ? "true" : "false";
    } else {
        out += IsFiniteNumber(value) ? value.ToString() : "null";
    }
}

}  // namespace

Value Decode(std::string_view text) {
    Reader reader;
    // Text after the value also fails the parse. What `root` holds by then is dropped, so no
    // caller sees half a value.
    return nlohmann::json::sax_parse(text.begin(), text.end(), &reader) ? reader.root : Value();
}

std::string Encode(const Value& value) {
    std::string out;
    Write(out, value, 0);
    return out;
}

}  // namespace tamsel::Json
