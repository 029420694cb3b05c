#include "sandbox/wire/Forms.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxFields = 256;

/// The value of `name=value` or `name="value"` among a header's parameters.
std::optional<std::string> HeaderParameter(std::string_view header, const std::string& name) {
    for (const char* before : {"; ", ";"}) {
        const std::string opening = before + name + "=";
        const std::size_t start = header.find(opening);
        if (start == header.npos) continue;
        const std::string_view rest = header.substr(start + opening.size());
        if (rest.starts_with('"')) return std::string(rest.substr(1, rest.find('"', 1) - 1));
        return std::string(rest.substr(0, rest.find_first_of(";\r")));
    }
    return std::nullopt;
}

bool AddPart(Incoming& incoming, std::string_view part) {
    constexpr std::string_view BlankLine = "\r\n\r\n";
    const std::size_t headersEnd = part.find(BlankLine);
    if (headersEnd == part.npos) return false;
    const std::string_view headers = part.substr(0, headersEnd), content = part.substr(headersEnd + BlankLine.size());
    const auto name = HeaderParameter(headers, "name");
    if (!name) return false;
    if (!HeaderParameter(headers, "filename"))
        incoming.fields.emplace_back(*name, content);
    else if (*name == "file_key")
        incoming.upload = content;
    return true;
}

/// Skips whatever precedes the first delimiter: the client's own multipart opens with a line break.
bool ParseMultipart(Incoming& incoming, const std::string& boundary, std::string_view body) {
    const std::string delimiter = "\r\n--" + boundary;
    const std::string text = "\r\n" + std::string(body);
    for (std::size_t at = text.find(delimiter); at != text.npos;) {
        const std::size_t start = at + delimiter.size();
        if (text.compare(start, 2, "--") == 0) return true;
        at = text.find(delimiter, start);
        if (at != text.npos && !AddPart(incoming, std::string_view(text).substr(start, at - start))) return false;
    }
    return false;
}

}  // namespace

Fields ParsePairs(std::string_view text, char separator) {
    Fields fields;
    for (std::string_view pair : Split(text, separator)) {
        while (pair.starts_with(' ')) pair.remove_prefix(1);
        if (const std::size_t equals = pair.find('='); equals != pair.npos)
            fields.emplace_back(UrlDecode(pair.substr(0, equals)), UrlDecode(pair.substr(equals + 1)));
    }
    return fields;
}

std::optional<Incoming> ParseForm(std::string_view contentType, std::string_view body) {
    Incoming incoming;
    if (contentType.starts_with("multipart/form-data")) {
        incoming.form = WireForm::Multipart;
        const auto boundary = HeaderParameter(contentType, "boundary");
        if (!boundary || boundary->empty() || !ParseMultipart(incoming, *boundary, body)) return std::nullopt;
    } else {
        incoming.fields = ParsePairs(body, '&');
    }
    incoming.module = incoming.Field("msg").value_or("");
    incoming.command = incoming.Field("cmd").value_or("");
    if (incoming.module.empty() || incoming.fields.size() > MaxFields) return std::nullopt;
    return incoming;
}

}  // namespace sandbox
