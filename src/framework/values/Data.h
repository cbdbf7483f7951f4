/*
 * Stores values by name in one table per type, and picks the table at compile time from the type
 * asked for. GetDictionary makes that choice, and Add, Exist and Get all go through it. The named
 * getters build on Get and replace a missing value with a default. Types must match exactly, as
 * nothing is converted between tables.
 */
#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

#include <deque>
#include <tuple>

// Gives the deque of bools the same shape as other lists. It has to be declared before anything
// uses the shape of that type.
template <>
struct Corvane::Engine::ShapeFor<std::deque<bool>> : ListShapeFor<std::deque<bool>> {};

namespace Corvane::Tumbra2 {

/// Named values of sixteen types. Each type has its own table, so one key can hold a value of each.
class Data {
public:
    template <class T>
    using Table = OrderedMap<std::string, T>;
    /// The elements of a vector of bools have no address, which the stored forms need.
    template <class T>
    using Array = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

    // Stands outside the tables, so Add and Get don't reach it.
    int dataVersion = 0;
    Table<int> intDictionary;
    Table<Array<int>> intArrayDictionary;
    Table<float> floatDictionary;
    Table<Array<float>> floatArrayDictionary;
    Table<double> doubleDictionary;
    Table<Array<double>> doubleArrayDictionary;
    Table<bool> boolDictionary;
    Table<Array<bool>> boolArrayDictionary;
    Table<std::string> stringDictionary;
    Table<Array<std::string>> stringArrayDictionary;
    Table<Vector2> vector2Dictionary;
    Table<Array<Vector2>> vector2ArrayDictionary;
    Table<Vector3> vector3Dictionary;
    Table<Array<Vector3>> vector3ArrayDictionary;
    Table<Vector4> vector4Dictionary;
    Table<Array<Vector4>> vector4ArrayDictionary;

    /// Null for any other type than the sixteen.
    template <class T>
    const Table<T>* GetDictionary() const
    {
        // A tuple of references, so no table is copied. A new type needs its field, a place in
        // this list and an entry in Describe.
        const auto tables =
            std::tie(intDictionary, intArrayDictionary, floatDictionary, floatArrayDictionary, doubleDictionary,
                     doubleArrayDictionary, boolDictionary, boolArrayDictionary, stringDictionary,
                     stringArrayDictionary, vector2Dictionary, vector2ArrayDictionary, vector3Dictionary,
                     vector3ArrayDictionary, vector4Dictionary, vector4ArrayDictionary);
        const Table<T>* found = nullptr;
        const auto consider = [&]<class Value>(const Table<Value>& table) {
            // The test has to be made at compile time, because assigning the address of a table of
            // another type wouldn't compile.
            if constexpr (std::is_same_v<Value, T>)
                found = &table;
        };
        // Calls `consider` on each table in turn; at most one matches, as the sixteen types
        // differ.
        std::apply([&](const auto&... each) { (consider(each), ...); }, tables);
        return found;
    }

    /// Replaces an earlier value. False for any other type than the sixteen.
    template <class T>
    bool Add(const std::string& key, T value)
    {
        // The cast is sound because Add itself isn't const, so the tables may be changed. It saves
        // a second copy of the lookup.
        auto* table = const_cast<Table<T>*>(GetDictionary<T>());
        if (table)
            (*table)[key] = std::move(value);
        return table != nullptr;
    }

    // Without this overload a string literal would be taken as a const char*, for which there is
    // no table, and Add would return false.
    bool Add(const std::string& key, const char* text) { return Add(key, std::string(text)); }

    template <class T>
    std::optional<T> Get(std::string_view key) const
    {
        // Exist comes first, so the table is known to be there and to hold the key before it is
        // dereferenced.
        return Exist<T>(key) ? std::optional(GetDictionary<T>()->At(key)) : std::nullopt;
    }

    // Looks only in the table of `T`: after Add("hp", 5), Exist<int>("hp") is true and
    // Exist<float>("hp") is false.
    template <class T>
    bool Exist(std::string_view key) const
    {
        const Table<T>* table = GetDictionary<T>();
        return table && table->Contains(key);
    }

    // A missing key gives zero, or what is empty.
    int GetInt(std::string_view key) const { return GetOrEmpty<int>(key); }
    // A number added as an int or a double isn't found here and gives 0.
    float GetFloat(std::string_view key) const { return GetOrEmpty<float>(key); }
    double GetDouble(std::string_view key) const { return GetOrEmpty<double>(key); }
    bool GetBool(std::string_view key) const { return GetOrEmpty<bool>(key); }
    std::string GetString(std::string_view key) const { return GetOrEmpty<std::string>(key); }
    Vector2 GetVector2(std::string_view key) const { return GetOrEmpty<Vector2>(key); }
    Vector3 GetVector3(std::string_view key) const { return GetOrEmpty<Vector3>(key); }
    Vector4 GetVector4(std::string_view key) const { return GetOrEmpty<Vector4>(key); }
    Array<int> GetIntArray(std::string_view key) const { return GetOrEmpty<Array<int>>(key); }
    Array<float> GetFloatArray(std::string_view key) const { return GetOrEmpty<Array<float>>(key); }
    Array<double> GetDoubleArray(std::string_view key) const { return GetOrEmpty<Array<double>>(key); }
    // Returns a deque, not a vector. Asking Get for a std::vector<bool> finds no table.
    Array<bool> GetBoolArray(std::string_view key) const { return GetOrEmpty<Array<bool>>(key); }
    Array<std::string> GetStringArray(std::string_view key) const { return GetOrEmpty<Array<std::string>>(key); }
    Array<Vector2> GetVector2Array(std::string_view key) const { return GetOrEmpty<Array<Vector2>>(key); }
    Array<Vector3> GetVector3Array(std::string_view key) const { return GetOrEmpty<Array<Vector3>>(key); }
    Array<Vector4> GetVector4Array(std::string_view key) const { return GetOrEmpty<Array<Vector4>>(key); }

    static void Describe(Contract<Data>& contract);

private:
    template <class T>
    T GetOrEmpty(std::string_view key) const
    {
        // A missing key looks the same as a stored zero or empty value; callers who must tell them
        // apart need Get or Exist.
        return Get<T>(key).value_or(T());
    }
};

}  // namespace Corvane::Tumbra2
