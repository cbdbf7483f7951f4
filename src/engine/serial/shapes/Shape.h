#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Corvane::Engine {

class DocumentLinks;
class Json;
struct RecordShape;
struct VariantShape;

/// What a type looks like to a reader or writer. Each stored form is one walk over shapes, so no record knows a form.
/// Game code never builds one: see Contract.h.
struct Shape {
    enum class Kind {
        Bool,
        Float,
        Double,
        Text,      ///< std::string
        Integer,   ///< IntegerShape
        Enum,      ///< EnumShape
        Record,    ///< RecordShape
        List,      ///< ListShape
        Map,       ///< MapShape
        Nullable,  ///< NullableShape
        Link,      ///< LinkShape
    };

    Kind kind;

    template <class Derived>
    const Derived& As() const
    {
        return static_cast<const Derived&>(*this);
    }
};

/// Shapes name each other through functions, so that a record can hold its own kind.
using ShapeGetter = const Shape& (*)();

/// A value of any described type. Writers walk it without changing it.
struct ValueView {
    void* address = nullptr;
    const Shape* shape = nullptr;

    template <class T>
    T& As() const
    {
        return *static_cast<T*>(address);
    }
};

struct IntegerShape : Shape {
    int bytes;
    bool isSigned;
    std::int64_t (*get)(const void* value);
    bool (*set)(void* value, std::int64_t number);  ///< False when the number does not fit.
};

struct EnumShape : Shape {
    struct Entry {
        std::string_view name;
        std::int64_t number;
    };

    std::string name;
    const IntegerShape* storage = nullptr;
    std::vector<Entry> entries;

    const Entry* Find(std::string_view entryName) const;
    const Entry* Find(std::int64_t number) const;
    /// The value's name, or its number when it has none.
    std::string Text(std::int64_t number) const;
    /// What a mistaken value is told: "\"Hardest\" is none of Easy, Normal, Hard".
    std::string Refusal(std::string_view value) const;
};

struct ListShape : Shape {
    ShapeGetter element;
    std::size_t (*size)(const void* list);
    bool (*reset)(void* list, std::size_t size);  ///< Fills it with new elements. False when its size is fixed.
    void* (*at)(void* list, std::size_t index);
};

struct MapShape : Shape {
    ShapeGetter key;
    ShapeGetter value;
    std::size_t (*size)(const void* map);
    std::pair<ValueView, ValueView> (*at)(void* map, std::size_t index);
    void (*clear)(void* map);
    /// The value under the key that `readKey` fills in; a new one, in place of any that was there.
    ValueView (*insert)(void* map, const std::function<void(ValueView key)>& readKey);
};

/// An optional or an owning pointer.
struct NullableShape : Shape {
    ShapeGetter declared;
    /// No address when it is empty. Where the type is polymorphic, the whole record with its own shape.
    ValueView (*get)(void* holder);
    void (*reset)(void* holder);
    /// Makes a new value: of the declared type, or of `derived` where that is given.
    ValueView (*emplace)(void* holder, const RecordShape* derived);
};

/// A value that only authored documents hold, and that reads itself: a resource path, a reference to an object.
struct LinkShape : Shape {
    void (*read)(void* value, const Json& json, DocumentLinks* links);
    const VariantShape* variant = nullptr;  ///< For the few that stored documents hold too.
};

/// The members that a document held and a record does not know, as the form that read them keeps them.
struct ExtensionData {
    std::vector<std::string> members;

    bool operator==(const ExtensionData&) const = default;
};

/// The numbers that a member may hold, where its meaning bounds them: a length above 0, a wait not below 0. Authored
/// documents are held to it, in every number that the member holds; stored ones are read as they were written.
struct Range {
    double least = -std::numeric_limits<double>::infinity();
    bool mayBeLeast = true;  ///< False where the number must be above `least`.
    double most = std::numeric_limits<double>::infinity();

    bool IsBounded() const
    {
        return least > -std::numeric_limits<double>::infinity() || most < std::numeric_limits<double>::infinity();
    }
    /// What is wrong with a number out of range, told by `text`: "-100 is below 0". Null when it is in range.
    std::optional<std::string> Refusal(double number, std::string_view text) const;
};

inline constexpr Range NotBelowZero{.least = 0};
inline constexpr Range AboveZero{.least = 0, .mayBeLeast = false};

struct MemberShape {
    std::string_view name;     ///< As in the code.
    std::string_view key;      ///< As in stored documents. Empty for a member that they do not hold.
    std::optional<int> order;  ///< Members without one come first.
    std::ptrdiff_t offset = 0;
    ShapeGetter shape = nullptr;
    Range range;

    ValueView In(void* record) const { return {static_cast<std::byte*>(record) + offset, &shape()}; }
};

/// A method that an authored event may call.
struct ActionShape {
    std::string_view name;
    ShapeGetter parameter = nullptr;  ///< Null when it takes none.
    std::shared_ptr<void> (*newArgument)() = nullptr;
    std::function<void(void* record, const void* argument)> call;
};

struct RecordShape : Shape {
    /// A member, with its value in one record.
    struct Field {
        const MemberShape* member;
        const RecordShape* owner;  ///< This record, or the base that declares the member.
        ValueView value;
    };

    const std::type_info* type = nullptr;
    std::string name;          ///< The contract's name; the type's own unless it gives one.
    bool hasContract = false;  ///< It gave a name, so its keyed members are stored.
    std::vector<MemberShape> members;
    std::vector<ActionShape> actions;
    std::optional<std::ptrdiff_t> extensionOffset;
    const RecordShape* base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    void* (*create)() = nullptr;  ///< Null for a type that cannot be made without arguments.
    bool (*readShorthand)(void* record, const Json& json) = nullptr;
    std::function<void(void* record)> afterRead;

    /// The shape of a type that has been asked for before; throws for any other.
    static const RecordShape& Of(const std::type_info& type);
    void Register() const;

    /// The members of the bases first, each in the order of its description.
    std::vector<Field> Fields(void* record) const;
    ExtensionData* Extension(void* record) const;
    bool DerivesFrom(const RecordShape& ancestor) const;
    /// The part of `record` that is an `ancestor`.
    void* Upcast(void* record, const RecordShape& ancestor) const;
    /// Runs the `AfterRead` steps, those of the bases first.
    void FinishReading(void* record) const;
};

/// Member by member. Two NaNs are equal, and so are the two zeros. Of links, only variants are compared.
bool ValuesEqual(ValueView left, ValueView right);
std::size_t HashValue(ValueView value);

}  // namespace Corvane::Engine
