// The {braces} in a recipe's attributes: parameters and arithmetic.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each {name} by that parameter's text, each {name[n]} by its n-th word (counting round and round), and any
/// other {formula} by its value. Formulas have + - * / % < > ( ), sin and cos in degrees, abs, floor, sqrt, and
/// rand(n), a repeatable number from 0 to 1.
std::string Substitute(std::string_view text, const Parameters& parameters);

}  // namespace bake
