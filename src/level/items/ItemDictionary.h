#pragma once

#include "engine/core/Ref.h"
#include "framework/Namespaces.h"

#include <map>

namespace Corvane::Tumbra2 {

/// Things by their id. The id 0 stands for none, and is never entered.
template <class T>
class ItemDictionary {
public:
    /// Null when there is none, or when it has been destroyed.
    T* GetItem(int id) const
    {
        const auto found = _dictionary.find(id);
        return found == _dictionary.end() ? nullptr : found->second.Get();
    }

    std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        for (const auto& [id, item] : _dictionary)
            if (item)
                all.push_back(item.Get());
        return all;
    }

    void AddItem(int id, T& item)
    {
        if (id != 0)
            _dictionary[id] = item;
    }

    void RemoveItem(int id) { _dictionary.erase(id); }
    void Clear() { _dictionary.clear(); }

    /// Does nothing when `to` is taken.
    void ChangeId(int from, int to)
    {
        if (T* item = GetItem(from); item && to != 0 && !GetItem(to)) {
            RemoveItem(from);
            AddItem(to, *item);
        }
    }

private:
    std::map<int, Ref<T>> _dictionary;
};

}  // namespace Corvane::Tumbra2
