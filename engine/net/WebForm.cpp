/*
 * Builds the body of a web form and the content type that goes with it. One part with a file name
 * switches the whole form from URL encoding to multipart. ContentType and Body each work out the
 * boundary afresh from the parts, so no part may be added between the two calls.
 */
#include "engine/net/WebForm.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// Keeps a name from ending its quotes or its header line.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' || c == '\r' || c == '\n' ? UrlEscape({&c, 1}) : std::string(1, c);
    return quoted + '"';
}

}  // namespace

// Works byte by byte and keeps only letters, digits and four marks: a space becomes %20, and a
// UTF-8 "é" becomes %C3%A9. The cast to unsigned char keeps bytes above 127 from formatting as
// negative numbers.
std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

void WebForm::AddField(std::string name, std::string value) {
    parts.push_back({.name = std::move(name), .value = std::move(value)});
}

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
    // An empty file name marks a plain field, so a file must have one: "photo" becomes
    // "photo.dat".
    if (fileName.empty()) fileName = name + ".dat";
    parts.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
}

bool WebForm::HasFiles() const {
    return std::ranges::any_of(parts, [](const Part& part) { return !part.fileName.empty(); });
}

std::string WebForm::ContentType() const {
    return HasFiles() ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

std::string WebForm::Body() const {
    return HasFiles() ? MultipartBody() : UrlEncodedBody();
}

std::string WebForm::Boundary() const {
    for (unsigned attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("----FormBoundary{:08x}", attempt);
        // Tries 00000000, 00000001 and so on until no value contains the boundary, which would cut
        // that part short. Counting instead of drawing at random gives the same result for the
        // same parts.
        if (std::ranges::none_of(parts, [&](const Part& part) { return part.value.find(boundary) != part.value.npos; }))
            return boundary;
    }
}

std::string WebForm::UrlEncodedBody() const {
    std::string body;
    for (const Part& part : parts)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(part.name), UrlEscape(part.value));
    return body;
}

std::string WebForm::MultipartBody() const {
    const std::string boundary = Boundary();
    std::string body;
    for (const Part& part : parts) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, Quoted(part.name));
        if (!part.fileName.empty())
            body += fmt::format("; filename={}\r\nContent-Type: {}", Quoted(part.fileName), part.mimeType);
        // The blank line ends the part's headers, and the final line break puts the next boundary
        // on a line of its own.
        body += fmt::format("\r\n\r\n{}\r\n", part.value);
    }
    return body + fmt::format("--{}--\r\n", boundary);
}

}  // namespace engine
