// The body of a form post: URL-encoded while it holds only texts, multipart once it holds a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebForm {
public:
    /// Adding a name again sends it again.
    void AddField(std::string name, std::string value);
    /// An empty `fileName` stands for "<name>.dat".
    void AddFile(std::string name, std::string bytes, std::string fileName = {},
                 std::string mimeType = "application/octet-stream");

    bool HasFiles() const;
    std::string ContentType() const;
    std::string Body() const;

private:
    struct Part {
        std::string name, value;
        std::string fileName, mimeType;  ///< Empty in a text field.
    };

    std::string Boundary() const;
    std::string UrlEncodedBody() const;
    std::string MultipartBody() const;

    std::vector<Part> parts;
};

/// Percent-escapes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace engine
