/*
 * Expands recipe elements into plain trees. Expansion copies an element, fills in parameters and
 * theme colours, and recurses into the children whose condition holds. Where it meets a use or a
 * repeat, it pastes in the named recipe's children or one group per round. A recipe sees its own
 * parameters, not its caller's, while a round sees those around it plus its index. Recipes must be
 * added before an expansion names them.
 */
#include "tools/bake/recipe/Cookbook.h"

namespace bake {
namespace {

constexpr int MaxDepth = 24;
constexpr int MaxRounds = 2000;

/// Lighter by a positive `percent`. Darker colours also grow deeper and warmer, since plain black looks dirty.
glm::vec3 Shaded(glm::vec3 color, float percent) {
    // Percent -20 takes white to about (0.87, 0.84, 0.83): red falls least, which gives the
    // warmth, and the first power deepens channels below 1.
    const float share = glm::min(glm::abs(percent) / 100, 1.0f);
    if (percent > 0) return glm::mix(color, glm::vec3(1), share);
    return glm::pow(color, glm::vec3(1 + share)) * glm::pow(glm::vec3(1 - share), glm::vec3(0.62f, 0.76f, 0.84f));
}

bool IsOff(std::string_view condition) {
    return condition.empty() || condition == "0" || condition == "false";
}

}  // namespace

Cookbook::Cookbook(const Plan& plan, Dialect dialect) : dialect(std::move(dialect)) {
    if (!plan.Has(ThemeSource)) return;
    for (const Element& entry : plan.Xml(ThemeSource).children)
        if (entry.name == "Constant") constants[entry.Text("name")] = entry.Text("value");
}

void Cookbook::Add(const std::string& name, const Element& recipe) {
    // emplace keeps the first recipe, so the failure can name its place.
    const auto [first, isNew] = recipes.emplace(name, recipe);
    if (!isNew) recipe.Fail("\"{}\" is already defined at {}", name, first->second.Where());
}

Element Cookbook::UseFor(const Element& row, const std::string& attribute) const {
    Element use{.name = dialect.use, .file = row.file, .line = row.line};
    use.Set(dialect.reference, row.Text(attribute));
    // For attribute `hat`, a `hat.color` on the row becomes `color` on the use.
    for (const auto& [key, value] : row.attributes)
        if (key.starts_with(attribute + '.')) use.Set(key.substr(attribute.size() + 1), value);
    return use;
}

Element Cookbook::Expand(const Element& source, const Parameters& parameters, int depth) const {
    Element result{.name = source.name, .file = source.file, .line = source.line};
    result.text = Resolve(source, source.text, parameters);
    for (const auto& [key, value] : source.attributes)
        if (key != "if") result.Set(key, Resolve(source, value, parameters));

    // The recipe's children come first and the use's own follow, filled in with the caller's
    // parameters.
    if (source.name == dialect.use) AddRecipe(result, depth);
    if (source.name == dialect.repeat)
        AddRounds(result, source, parameters, depth);
    else
        AddChildren(result, source, parameters, depth);
    return result;
}

void Cookbook::AddChildren(Element& to, const Element& from, const Parameters& parameters, int depth) const {
    // The condition is judged before the child is expanded, so a switched-off use is not looked
    // up, and a recipe that uses itself can stop.
    for (const Element& child : from.children)
        if (!IsOff(Resolve(child, child.Text("if", "1"), parameters)))
            to.children.push_back(Expand(child, parameters, depth));
}

void Cookbook::AddRecipe(Element& use, int depth) const {
    const std::string name = use.Text(dialect.reference);
    const auto found = recipes.find(name.substr(name.starts_with('#')));
    if (found == recipes.end()) use.Fail("\"{}\" is not defined anywhere", name);
    if (depth > MaxDepth) use.Fail("\"{}\" uses itself", name);
    const Element& recipe = found->second;

    use.Remove(dialect.reference);
    Parameters parameters;
    for (const auto& [key, fallback] : recipe.attributes) {
        // A fallback can draw on parameters set earlier in this loop.
        parameters[key] = use.Has(key) ? use.Text(key) : Resolve(recipe, fallback, parameters);
        if (dialect.keepsParameters)
            use.Set(key, parameters[key]);
        else
            use.Remove(key);
    }
    AddChildren(use, recipe, parameters, depth + 1);
}

// Takes the parameters by copy, so the index does not leak out of the repeat. A count of 0 or less
// gives no rounds.
void Cookbook::AddRounds(Element& repeat, const Element& source, Parameters parameters, int depth) const {
    const int count = repeat.Int("count");
    if (count > MaxRounds) repeat.Fail("more than {} rounds", MaxRounds);
    for (int round = 0; round < count; ++round) {
        parameters[repeat.Text("index", "i")] = std::to_string(round);
        repeat.children.push_back({.name = "Round", .file = source.file, .line = source.line});
        AddChildren(repeat.children.back(), source, parameters, depth);
    }
    // Placement's attribute check for a Repeat allows neither name, so both go once the rounds are
    // made.
    repeat.Remove("count");
    repeat.Remove("index");
}

std::string Cookbook::Resolve(const Element& owner, std::string_view text, const Parameters& parameters) const {
    try {
        return ResolveColor(Substitute(text, parameters));
    } catch (const Error& error) {
        owner.Fail("{}", error.what());
    }
}

/// "$coral", and the shades "$coral-20" and "#f08a7a+35". Lists are left alone: their words pass here when picked.
std::string Cookbook::ResolveColor(const std::string& text) const {
    if (text.size() < 2 || (text[0] != '$' && text[0] != '#') || text.find(' ') != text.npos) return text;
    // Splits "$coral-20" into "$coral" and "-20". A constant used here therefore cannot have a
    // plus or minus in its name.
    const size_t sign = text.find_first_of("+-");
    std::string base = text.substr(0, sign);
    if (base.starts_with('$')) {
        const auto found = constants.find(base.substr(1));
        if (found == constants.end()) throw Error("the theme has no {}", base);
        base = found->second;
    }
    if (sign == text.npos) return base;

    const std::optional<glm::vec4> color = ParseColor(base);
    // The plus is skipped but the minus stays as the number's sign.
    const std::optional<float> percent = ParseFloat(text.substr(sign + (text[sign] == '+')));
    // Text such as "#left-arm" is no colour and passes unchanged.
    if (!color || !percent) return text;
    const glm::ivec4 bytes = glm::round(glm::vec4(Shaded(*color, *percent), color->a) * 255.0f);
    const std::string alpha = bytes.a < 255 ? fmt::format("{:02x}", bytes.a) : "";
    return fmt::format("#{:02x}{:02x}{:02x}{}", bytes.r, bytes.g, bytes.b, alpha);
}

}  // namespace bake
