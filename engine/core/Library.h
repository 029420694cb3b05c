// Libraries of the program's own that are opened on first use, so that what they link is loaded only when needed:
// each lies beside the engine's library and gives one interface from one entry point.
#pragma once

namespace engine {

/// Opens `file` the first time it is asked for and returns what its entry point `entry`, a function without
/// arguments, gives. Throws an Error if either is missing. Safe on any thread.
const void* OpenLibrary(const char* file, const char* entry);

template <class Interface>
Interface& OpenLibrary(const char* file, const char* entry) {
    return *static_cast<Interface*>(const_cast<void*>(OpenLibrary(file, entry)));
}

}  // namespace engine
