/*
 * Stores key-value pairs in one vector in the order they were added; look-ups all go through the
 * linear scan in the const Find. The mutable forms cast its result, and At turns its null into an
 * exception. Pointers, references and iterators lead into the vector, so adding or removing an
 * entry can invalidate them.
 */
#pragma once

#include "engine/core/Errors.h"

#include <utility>
#include <vector>

namespace Corvane::Engine {

/// A small map that keeps the order in which its keys came. Look-up is linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // The list is taken as it stands: two entries with the same key both stay, and Find returns
    // the first.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* Find(const auto& key) const
    {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    const Value& At(const auto& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundError("The key is not in the map");
    }

    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Adds the key, at the end, when it is absent.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        // A new entry holds a value-initialised Value, so a number starts at 0.
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool Remove(const auto& key)
    {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Corvane::Engine
