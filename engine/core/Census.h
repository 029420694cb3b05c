// How many things of each kind a launch keeps, counted where they are kept, so that what grows over a long launch
// can be told apart.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <typeindex>

namespace engine {

/// Counts by the name of a kind.
using Census = std::map<std::string, size_t>;

/// The tracked objects alive (nodes, components, managers), by class. Asked on the main thread.
Census CountTracked();

/// The objects that the graphics driver holds for the current context, by kind: those released count until the
/// next frame frees them.
Census CountGpuObjects();

/// A class's name without its namespace.
std::string TypeName(std::type_index type);

namespace Resources {
/// The resources loaded, by class.
Census CountLoaded();
}  // namespace Resources

}  // namespace engine
