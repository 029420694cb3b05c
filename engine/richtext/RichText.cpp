/*
 * Turns mark-up into paragraphs of styled runs, breaks these into placed pieces, and draws the
 * pieces through a device. Parser copies the whole current style into each run, so layout and
 * drawing need no knowledge of tags. LayOut cuts runs into tokens, and a LineBuilder gathers these
 * into lines and appends them to one Laid. Its pieces point back at the runs, so the paragraphs
 * must stay alive and unchanged from LayOut until the last Draw.
 */
#include "engine/richtext/RichText.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/text/Utf8.h"

namespace engine::rich {
namespace {

constexpr std::pair<std::string_view, std::string_view> Entities[] = {
    {"&nbsp;", "\u00a0"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&#39;", "'"},
};

// Decodes in one pass and never rescans what it wrote, so "&amp;lt;" gives "&lt;" and not "<". An
// "&" that begins none of the entities stays as it is.
std::string DecodeEntities(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '&') {
            for (const auto& [entity, character] : Entities) {
                if (text.substr(at, entity.size()) != entity) continue;
                decoded += character;
                at += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) decoded += text[at++];
    }
    return decoded;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because std::tolower is undefined for negative values, which the
    // bytes of UTF-8 text can be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// A tag's name, whether it closes, and its attributes.
struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;

    std::string Get(const std::string& key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The inside of "<...>": a name, then `key=value` pairs whose values are bare or quoted, with blanks around "=".
Tag ReadTag(std::string_view inside) {
    Tag tag;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < inside.size() && IsBlank(inside[at])) ++at;
    };
    // Lowered, so tags and keys match in any case. The word is empty at the end or in front of "="
    // or "/".
    const auto readWord = [&] {
        const std::size_t start = at;
        while (at < inside.size() && !IsBlank(inside[at]) && inside[at] != '=' && inside[at] != '/') ++at;
        return Lower(inside.substr(start, at - start));
    };
    skipBlanks();
    if (at < inside.size() && inside[at] == '/') tag.closing = true, ++at;
    tag.name = readWord();
    while (at < inside.size()) {
        skipBlanks();
        // Steps over the slash of "<br/>"; otherwise the empty key below would end the reading and
        // lose attributes after the slash.
        if (at < inside.size() && inside[at] == '/') {
            ++at;
            continue;
        }
        const std::string key = readWord();
        if (key.empty()) break;
        skipBlanks();
        // A key without a value is not stored; `at` already stands at the next word, so reading
        // goes on there.
        if (at >= inside.size() || inside[at] != '=') continue;
        ++at;
        skipBlanks();
        std::string value;
        if (at < inside.size() && (inside[at] == '\'' || inside[at] == '"')) {
            const char quote = inside[at++];
            const std::size_t end = inside.find(quote, at);
            value = inside.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            at = end == std::string_view::npos ? inside.size() : end + 1;
        } else {
            // A bare value ends only at a blank, unlike a word, so the slash in src=Atlas/icon
            // stays part of it.
            const std::size_t start = at;
            while (at < inside.size() && !IsBlank(inside[at])) ++at;
            value = inside.substr(start, at - start);
        }
        // Decoded only after the closing quote was found, so a "&quot;" inside a value does not
        // end it. A repeated key keeps its last value.
        tag.attributes[key] = DecodeEntities(value);
    }
    return tag;
}

// std::stoi reads leading digits, so "32px" gives 32; text without a number or out of int's range
// gives the fallback.
int ParseNumber(const std::string& text, int fallback) {
    try {
        return text.empty() ? fallback : std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

Align ParseAlign(const std::string& value) {
    const std::string lower = Lower(value);
    if (lower == "center") return Align::Center;
    if (lower == "right") return Align::Right;
    return Align::Left;
}

// Keeps a stack of styles: an opening tag pushes a changed copy of the top, a closing one pops it.
// Good for one text, since Read moves the paragraphs out.
class Parser {
public:
    std::vector<Paragraph> Read(std::string_view markup) {
        // The default style at the bottom, which Pop never removes, so styles.back() is valid
        // throughout.
        styles.push_back(Run{});
        for (std::size_t at = 0; at < markup.size();) {
            const std::size_t open = markup.find('<', at);
            AddText(markup.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
            if (open == std::string_view::npos) break;
            const std::size_t close = markup.find('>', open);
            // A "<" that no ">" follows is plain text, along with everything after it.
            if (close == std::string_view::npos) {
                AddText(markup.substr(open));
                break;
            }
            Apply(ReadTag(markup.substr(open + 1, close - open - 1)));
            at = close + 1;
        }
        // Both "<p>" and "</p>" open a paragraph, so "<p>a</p><p>b</p>" makes four, of which the
        // two with runs stay. For the same reason two "<br>" in a row leave no empty line.
        std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.runs.empty(); });
        return std::move(paragraphs);
    }

private:
    Paragraph& Current() {
        if (paragraphs.empty()) paragraphs.emplace_back();
        return paragraphs.back();
    }

    void AddText(std::string_view raw) {
        if (raw.empty()) return;
        Run run = styles.back();
        run.text = DecodeEntities(raw);
        Current().runs.push_back(std::move(run));
    }

    void Apply(const Tag& tag) {
        if (tag.name == "p") {
            paragraphs.emplace_back();
            if (!tag.closing) paragraphs.back().align = ParseAlign(tag.Get("align"));
        } else if (tag.name == "br") {
            // The new line keeps the alignment of the paragraph it breaks.
            paragraphs.push_back({Current().align, {}});
        } else if (tag.name == "img" && !tag.closing) {
            // Starts from the current style, so an image inside "<a>" carries its link. It is not
            // pushed, so later text is unaffected.
            Run image = styles.back();
            image.isImage = true;
            image.text = tag.Get("src");
            image.fps = ParseNumber(tag.Get("fps"), -1);
            Current().runs.push_back(std::move(image));
        } else if (tag.name == "font" || tag.name == "a" || tag.name == "b" || tag.name == "i") {
            // Pops the newest style whatever the closing tag's name: in "<b><i>x</b>y</i>" the
            // "</b>" ends the italics and y is still bold.
            if (tag.closing) return Pop();
            Run style = styles.back();
            if (tag.name == "font") {
                if (tag.attributes.contains("face")) style.face = tag.Get("face");
                style.size = ParseNumber(tag.Get("size"), style.size);
                if (tag.attributes.contains("color")) style.color = ParseColor(tag.Get("color"));
            }
            if (tag.name == "a") style.link = tag.Get("href");
            if (tag.name == "b") style.bold = true;
            if (tag.name == "i") style.italic = true;
            styles.push_back(std::move(style));
        }
    }

    void Pop() {
        if (styles.size() > 1) styles.pop_back();
    }

    std::vector<Paragraph> paragraphs;
    std::vector<Run> styles;
};

// Layout

/// A word, a blank or a CJK character, as the lines break.
struct Token {
    const Run* run;
    std::u32string characters;
    bool blank = false;
    int width = 0, height = 0;
};

bool IsBreakBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

// An image is one token without characters. Text parts into words, single blanks and single CJK
// characters: "ab c" gives "ab", " " and "c".
std::vector<Token> Tokens(const Run& run, Device& device) {
    if (run.isImage) {
        Image& image = device.LoadImage(run.text, run.fps);
        return {{&run, {}, false, image.Width(), image.Height()}};
    }
    Font& font = device.LoadFont(run.face, run.size, run.bold, run.italic);
    const int lineHeight = font.LineSpacing();
    std::vector<Token> tokens;
    const std::u32string text = DecodeUtf8(run.text);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        const bool blank = IsBreakBlank(text[at]);
        if (!blank && !BreaksAnywhere(text[at]))
            while (end < text.size() && !IsBreakBlank(text[end]) && !BreaksAnywhere(text[end])) ++end;
        Token token{&run, text.substr(at, end - at), blank, 0, lineHeight};
        // Measure leaves out blanks at the end, so a blank's width has to come from WhiteSize.
        token.width = blank ? font.WhiteSize() : font.Measure(EncodeUtf8(token.characters)).first;
        tokens.push_back(std::move(token));
        at = end;
    }
    return tokens;
}

/// Parts a word that is wider than a line into pieces that fit, a character at least in each.
std::vector<Token> Split(const Token& word, int width, Device& device) {
    Font& font = device.LoadFont(word.run->face, word.run->size, word.run->bold, word.run->italic);
    std::vector<Token> pieces;
    std::u32string piece;
    for (const char32_t c : word.characters) {
        std::u32string longer = piece + c;
        // The test for an empty piece lets a character wider than the line stand alone, and keeps
        // empty pieces out.
        if (!piece.empty() && font.Measure(EncodeUtf8(longer)).first > width) {
            pieces.push_back({word.run, piece, false, font.Measure(EncodeUtf8(piece)).first, word.height});
            longer = std::u32string(1, c);
        }
        piece = std::move(longer);
    }
    if (!piece.empty()) pieces.push_back({word.run, piece, false, font.Measure(EncodeUtf8(piece)).first, word.height});
    return pieces;
}

// Fills one line at a time; `x` is where the next token would start, pending blanks included. With
// width 100, a word of 40, a blank of 10 and a word of 60 reach 110, so the second word starts a
// new line at 0.
class LineBuilder {
public:
    LineBuilder(Laid& laid, int width, Align align) : laid(laid), width(width), align(align) {}

    void Add(const Token& token) {
        if (token.blank) {
            if (line.empty()) return;  // a line starts with no blank
            x += token.width;
            // Held back until a word follows, so blanks at a line's end are neither drawn nor
            // counted when it is aligned.
            blanks += token.characters;
            return;
        }
        if (x + token.width > width && !line.empty()) Finish();
        // Words of one run on one line are one piece, the blanks between them too.
        const bool joins = !line.empty() && line.back().token.run == token.run && !token.run->isImage;
        if (joins) {
            line.back().token.characters += blanks + token.characters;
            // From the piece's start to the new word's end: a word of 40 at 0, a blank of 10 and a
            // word of 30 give 80.
            line.back().token.width = x + token.width - line.back().x;
        } else {
            // Blanks before a new run are not written into any piece, but `x` already counts them,
            // so the gap remains.
            line.push_back({token, x});
        }
        blanks.clear();
        x += token.width;
    }

    void Finish() {
        int height = 0, used = 0;
        for (const Item& item : line) {
            height = std::max(height, item.token.height);
            used = std::max(used, item.x + item.token.width);
        }
        // With width 100 and 60 used, the shift is 40 for right and 20 for centre. An image wider
        // than the line makes it negative there and sticks out on the left.
        const int shift = align == Align::Right ? width - used : align == Align::Center ? (width - used) / 2 : 0;
        for (Item& item : line) {
            // Lower items are centred in the line's height: text of 20 beside an image of 40 sits
            // 10 down.
            const Box box{item.x + shift, laid.height + (height - item.token.height) / 2, item.token.width,
                          item.token.height};
            laid.pieces.push_back({item.token.run, EncodeUtf8(item.token.characters), box});
        }
        laid.height += height;
        line.clear();
        blanks.clear();
        x = 0;
    }

private:
    struct Item {
        Token token;
        int x;
    };

    Laid& laid;
    const int width;
    const Align align;
    std::vector<Item> line;
    std::u32string blanks;  ///< since the last word
    int x = 0;
};

}  // namespace

Rgba ParseColor(std::string_view value) {
    const std::string lower = Lower(value);
    if (lower.size() == 7 && lower[0] == '#') {
        try {
            const unsigned long rgb = std::stoul(lower.substr(1), nullptr, 16);
            // Each cast keeps the low byte: "#ec7d18" gives 236, 125 and 24.
            return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
        } catch (const std::exception&) {
        }
    }
    if (lower == "black") return {0, 0, 0, 255};
    return {};
}

std::vector<Paragraph> Parse(std::string_view markup) {
    return Parser().Read(markup);
}

// The ranges are Unicode code points below 0x10000; ideographs beyond that are kept together like
// the letters of a word.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

Laid LayOut(const std::vector<Paragraph>& paragraphs, int width, Device& device) {
    Laid laid;
    width = std::max(width, 1);
    for (const Paragraph& paragraph : paragraphs) {
        LineBuilder line(laid, width, paragraph.align);
        // Taken by reference because the tokens, and then the placed pieces, keep this run's
        // address.
        for (const Run& run : paragraph.runs)
            for (const Token& token : Tokens(run, device)) {
                // An image too wide must not reach Split, which would find no characters, return
                // nothing and so drop it.
                if (token.blank || token.width <= width || token.run->isImage) {
                    line.Add(token);
                    continue;
                }
                for (const Token& piece : Split(token, width, device)) line.Add(piece);
            }
        // Places the last line, which Add leaves open; the next paragraph then starts below it.
        line.Finish();
    }
    return laid;
}

void Draw(const Laid& laid, Device& device, Node& root) {
    for (const Placed& piece : laid.pieces) {
        const Run& run = *piece.run;
        if (run.isImage)
            device.LoadImage(run.text, run.fps).Draw(root, piece.box, run.color, run.link);
        else
            device.LoadFont(run.face, run.size, run.bold, run.italic)
                .Draw(root, piece.box, run.color, piece.text, run.link);
    }
}

}  // namespace engine::rich
