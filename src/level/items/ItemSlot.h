#pragma once

#include "level/items/ItemComponent.h"

namespace Corvane::Tumbra2 {

/// An item's place for one kind of component. The kind counts as present only while `enabled` is set.
struct AnyItemSlot {
    const SceneObjectComponentType kind;
    bool enabled = false;
    std::unique_ptr<ItemComponent> component;

    /// Null unless it is present.
    ItemComponent* Find() const { return enabled ? component.get() : nullptr; }
    /// Puts a component with a default record in place of any earlier one.
    ItemComponent& Renew();

    /// In a document, naming a component switches it on, and its value is its record.
    static void Read(AnyItemSlot& slot, const Json& json, DocumentLinks* links);
};

/// Tests false, and throws the null-reference error when it is used, unless the component is present.
template <class T, SceneObjectComponentType Kind>
struct ItemSlot : AnyItemSlot {
    ItemSlot() : AnyItemSlot{Kind} {}

    T* Get() const { return static_cast<T*>(Find()); }
    explicit operator bool() const { return Find() != nullptr; }
    T& operator*() const { return Require(Get()); }
    T* operator->() const { return &**this; }
};

}  // namespace Corvane::Tumbra2

template <class T, Corvane::Tumbra2::SceneObjectComponentType Kind>
struct Corvane::Engine::ShapeFor<Corvane::Tumbra2::ItemSlot<T, Kind>>
    : LinkShapeFor<Tumbra2::ItemSlot<T, Kind>, Tumbra2::AnyItemSlot> {};
