/*
 * Copies plain text through and replaces the inside of each pair of braces with what Evaluate
 * makes of it. Evaluate tries the inside as a whole parameter name, then as a word picked from a
 * list, and last as arithmetic. Formula works that out in one pass, with one method for each level
 * of precedence, all moving the shared position `at`.
 */
#include "tools/bake/recipe/Expression.h"

#include <cmath>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Xml.h"

namespace bake {
namespace {

const std::string& Lookup(const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw Error("there is no parameter \"{}\"", name);
    return found->second;
}

// Seeds count to three decimals, so rand(1) and rand(1.0001) agree. The + 1 is for a seed of 0, as
// a hash of 0 would stay 0 through each step below. The top 24 bits over 2^24 give a result below
// 1.
double Scatter(double seed) {
    uint32_t hash = uint32_t(std::llround(seed * 1000) + 1) * 0x9e3779b1u;
    hash = (hash ^ (hash >> 15)) * 0x85ebca6bu;
    hash = (hash ^ (hash >> 13)) * 0xc2b2ae35u;
    return (hash >> 8) / double(1 << 24);
}

// Good for one call of Value(), as `at` is not reset. It only refers to the text and the
// parameters, so both must outlive it.
class Formula {
public:
    Formula(std::string_view text, const Parameters& parameters) : text(text), parameters(parameters) {}

    double Value() {
        const double value = Comparison();
        // Leftover text is an error, as in "2 3", and so is a result like that of 1/0.
        if (SkipBlanks() < text.size() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw Error("cannot work out {{{}}}", text); }

    size_t SkipBlanks() { return at = std::min(text.find_first_not_of(' ', at), text.size()); }

    bool Take(char sign) {
        const bool found = SkipBlanks() < text.size() && text[at] == sign;
        at += found;
        return found;
    }

    // Gives 1 or 0 if there is a sign. Comparisons do not chain: 1<2<3 stops at the second sign,
    // which Value() refuses.
    double Comparison() {
        const double left = Sum();
        if (Take('<')) return left < Sum();
        if (Take('>')) return left > Sum();
        return left;
    }

    double Sum() {
        for (double sum = Product();;) {
            if (Take('+'))
                sum += Product();
            else if (Take('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    // Goes from left to right, so 8/4/2 is 1. A remainder has the sign of its left side: -7 % 3 is
    // -1.
    double Product() {
        for (double product = Factor();;) {
            if (Take('*'))
                product *= Factor();
            else if (Take('/'))
                product /= Factor();
            else if (Take('%'))
                product = std::fmod(product, Factor());
            else
                return product;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        // The Take above has skipped any blanks even though it found no sign, so the word starts
        // here.
        const size_t start = at;
        while (at < text.size() && (std::isalnum(uint8_t(text[at])) || text[at] == '.' || text[at] == '_')) ++at;
        const std::string_view word = text.substr(start, at - start);
        if (Take('(')) {
            const double argument = Comparison();
            if (!Take(')')) Fail();
            return Call(word, argument);
        }
        const bool isName = !word.empty() && std::isalpha(uint8_t(word[0]));
        const std::optional<float> number = ParseFloat(isName ? Lookup(parameters, word) : word);
        if (!number) Fail();
        return *number;
    }

    double Call(std::string_view function, double argument) const {
        if (function.empty()) return argument;
        if (function == "sin") return std::sin(glm::radians(argument));
        if (function == "cos") return std::cos(glm::radians(argument));
        if (function == "abs") return std::abs(argument);
        if (function == "floor") return std::floor(argument);
        if (function == "sqrt") return std::sqrt(argument);
        if (function == "rand") return Scatter(argument);
        Fail();
    }

    std::string_view text;
    const Parameters& parameters;
    size_t at = 0;
};

std::string Evaluate(std::string_view text, const Parameters& parameters) {
    // This comes first because a parameter used alone may hold any text, not just a number.
    if (const auto found = parameters.find(text); found != parameters.end()) return found->second;
    if (const size_t open = text.find('['); open != text.npos && text.ends_with(']')) {
        const std::vector<std::string> words = Split(Lookup(parameters, text.substr(0, open)));
        if (words.empty()) return "";
        const double index = Formula(text.substr(open + 1, text.size() - open - 2), parameters).Value();
        // The index loses its sign and fraction and wraps: with three words, 4 picks the second.
        return words[size_t(std::fmod(std::abs(index), words.size()))];
    }
    // Four decimals are kept, so 1/3 gives 0.3333. Adding 0.0 turns a rounded -0 into 0.
    return fmt::format("{}", std::round(Formula(text, parameters).Value() * 1e4) / 1e4 + 0.0);
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw Error("a brace is not closed in \"{}\"", text);
        // Text that was filled in is not searched again, so braces inside a parameter's value stay
        // as they are.
        result.append(text.substr(0, open)).append(Evaluate(text.substr(open + 1, close - open - 1), parameters));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace bake
