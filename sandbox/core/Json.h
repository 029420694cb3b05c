// The sandbox's JSON value, for replies and stored documents alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sandbox {

/// An object's members in the order of their insertion. It is a list so that, unlike in the library's own ordered
/// object, a reference to one member survives the adding of another.
template <class Key, class Value, class IgnoredLess, class Allocator>
struct JsonMembers : std::list<std::pair<const Key, Value>, Allocator> {
    using Base = std::list<std::pair<const Key, Value>, Allocator>;
    using key_type = Key;
    using mapped_type = Value;
    using key_compare = std::equal_to<>;
    using Base::Base;
    using Base::erase;
    using typename Base::iterator;

    iterator find(std::string_view key) { return Find(*this, key); }
    auto find(std::string_view key) const { return Find(*this, key); }
    std::size_t count(std::string_view key) const { return find(key) != this->end(); }

    std::pair<iterator, bool> emplace(std::string_view key, Value value) {
        if (const auto found = find(key); found != this->end()) return {found, false};
        return {Base::emplace(this->end(), Key(key), std::move(value)), true};
    }
    std::pair<iterator, bool> insert(const typename Base::value_type& member) {
        return emplace(member.first, member.second);
    }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) insert(*first);
    }
    Value& operator[](std::string_view key) { return emplace(key, Value()).first->second; }
    Value& at(std::string_view key) { return At(*this, key); }
    const Value& at(std::string_view key) const { return At(*this, key); }
    std::size_t erase(std::string_view key) {
        return this->remove_if([&](const auto& member) { return member.first == key; });
    }

private:
    static auto& At(auto& members, std::string_view key) {
        const auto found = Find(members, key);
        if (found == members.end()) throw std::out_of_range("no member " + std::string(key));
        return found->second;
    }
    static auto Find(auto& members, std::string_view key) {
        return std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == key; });
    }
};

using Json = nlohmann::basic_json<JsonMembers>;

/// A member as a number, whether it is stored as a number or as text; `fallback` if it is absent.
int Int(const Json& object, std::string_view key, int fallback = 0);
std::int64_t Long(const Json& object, std::string_view key, std::int64_t fallback = 0);
/// A member as text, numbers too; empty if it is absent.
std::string Text(const Json& object, std::string_view key);
/// Adds to a counter, which starts at 0 and stays within 32 bits, and returns the sum.
int Add(Json& object, std::string_view key, std::int64_t amount);

/// JSON text, with any broken UTF-8 replaced.
std::string Dump(const Json& value);

}  // namespace sandbox

// Compiled once, in Json.cpp, instead of in every module.
extern template class nlohmann::basic_json<sandbox::JsonMembers>;
