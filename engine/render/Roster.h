// The living components of one kind, so that a frame need not search the scene for them.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Keeps the order of creation, on which the drawing order of equals rests.
template <class T>
class Roster {
public:
    static void Add(T* member) { Members().push_back(member); }
    static void Remove(T* member) {
        auto& members = Members();
        members.erase(std::find(members.rbegin(), members.rend(), member).base() - 1);
    }
    static const std::vector<T*>& All() { return Members(); }

private:
    /// Never destroyed: members may outlive other statics.
    static std::vector<T*>& Members() {
        static auto* members = new std::vector<T*>;
        return *members;
    }
};

}  // namespace engine
