// Everything under content/dog/, by kind and name.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake::dog {

class Sources {
public:
    explicit Sources(const Plan& plan);

    /// The rows of one kind, such as "Breed", in the order of their files.
    const std::vector<Element>& All(const std::string& kind) const;
    /// Fails at `user` if there is no such row.
    const Element& Get(const std::string& kind, const std::string& name, const Element& user) const;
    /// The rows that an attribute of `user` names, separated by blanks.
    std::vector<const Element*> Listed(const std::string& kind, const Element& user, std::string_view attribute) const;
    /// The row of that kind that all others are variations of: the first.
    const Element& Standard(const std::string& kind) const;

    /// Changes whenever a row of one of the blank-separated kinds does.
    std::string Digest(std::string_view kinds) const;

private:
    std::map<std::string, std::vector<Element>> rows;
};

}  // namespace bake::dog
