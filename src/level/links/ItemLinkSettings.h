#pragma once

#include "engine/scene/Behaviour.h"
#include "level/records/ItemLinkData.h"

namespace Corvane::Tumbra2 {

/// On a set piece: adjusts it by the settings of the link that placed it.
class ItemLinkSettings : public Behaviour {
public:
    virtual void ApplySettings(const LinkSettings& settings) = 0;

protected:
    /// Null unless the key is there, with a value of exactly that type.
    template <class T>
    static const T* Find(const LinkSettings& settings, std::string_view key)
    {
        const LinkValue* value = settings.Find(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    template <class T>
    static void Take(const LinkSettings& settings, std::string_view key, T& field)
    {
        if (const T* value = Find<T>(settings, key))
            field = *value;
    }
};

/// "Color".
class ItemLinkCloudLayer final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;
};

/// "NearDissolve".
class ItemLinkLight final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;
};

/// "NearDissolve", and the values of its body. A "PhysicsBodyType" of 3 takes the body away.
class ItemLinkStaticObject final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;
};

/// "DestroyOnContact".
class ItemLinkVolcanoRock final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;
};

}  // namespace Corvane::Tumbra2
