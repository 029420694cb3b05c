// A sculpted piece of a dog or a garment: shapes read from XML, each tied to the bone that moves it.
#pragma once

#include <map>

#include "tools/bake/core/Xml.h"
#include "tools/bake/mesh/Field.h"

namespace bake::dog {

/// docs/dog.md lists the elements. All forms are drawn on the standard dog; a build reshapes them afterwards.
struct Form {
    Field field;
    std::vector<std::string> bones;        ///< for each term of the field; empty where it names none
    std::map<std::string, Vec3> joints;    ///< the bones that this form moves to a place of its own
    std::map<std::string, Field> regions;  ///< where the coat's markings of these names lie on it

    Form() = default;
    explicit Form(const Element& source) { Add(source); }

    /// Melts the children of `source` into the form.
    void Add(const Element& source);
};

/// The twin of a bone of the right side, which is the side at +x. Any other bone is its own twin.
std::string LeftBone(std::string bone);

}  // namespace bake::dog
