// A map that keeps its entries in the order they were added.
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// Adding and erasing leave references and iterators to other entries valid.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    // An empty map. It is also what `clear` swaps in.
    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) {
        // Of entries with the same key the first stays: {{"a", 1}, {"a", 2}} gives a map of size 1
        // where "a" is 1.
        for (const auto& [key, value] : list) emplace(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        // Goes entry by entry because `index` holds iterators into its own map's list. A
        // memberwise copy would leave them pointing into `other`.
        for (const auto& [key, value] : other) emplace(key, value);
    }
    // A moved std::list keeps its nodes, so the iterators in `index` stay good for the new owner.
    OrderedMap(OrderedMap&&) = default;
    // `other` is already a copy or a moved map, so assigning a map to itself does no harm. The
    // list and its index must be swapped together. The old entries end with `other`.
    OrderedMap& operator=(OrderedMap other) {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? end() : found->second;
    }
    // The cast only saves a second lookup; nothing is changed through it.
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    Value& at(const Key& key) {
        if (Value* value = Find(key)) return *value;
        throw Error("a map lacks the key that was asked for");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }
    // A missing key is added at the end with a value-initialised value, so a lookup can grow the
    // map; an int starts at 0.
    Value& operator[](const Key& key) { return emplace(key).first->second; }

    /// Adds an entry unless the key is there already.
    template <class... Args>
    std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
        // Looks first, so when the key is there the arguments are neither used nor moved from.
        if (const auto found = find(key); found != end()) return {found, false};
        // Builds key and value inside the list node, so a value that can be neither copied nor
        // moved will do.
        const auto added = entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }

    iterator erase(iterator entry) {
        // The index goes first, because `entry->first` lives in the node that the next line frees.
        index.erase(entry->first);
        // Gives the entry after the erased one, so a loop can erase as it walks.
        return entries.erase(entry);
    }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() { *this = {}; }

    /// The value, or nullptr.
    Value* Find(const Key& key) {
        // The pointer stays good until this entry is erased or the map is cleared, whatever else
        // is added.
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    /// A copy of the value, or `fallback`: null for a map of handles.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Copies, for loops that change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

private:
    // A list, since its nodes stay in place while others come and go; `index` relies on that.
    std::list<value_type> entries;
    // Has one iterator for each entry of the list, so finding and erasing by key need no walk.
    std::unordered_map<Key, iterator> index;
};

}  // namespace engine
