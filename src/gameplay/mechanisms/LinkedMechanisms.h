#pragma once

// What an item link can adjust on the mechanisms that it places.

#include "level/links/ItemLinkSettings.h"

namespace Corvane::Tumbra2 {

/// "Value".
class ItemLinkJumpBox final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;
};

/// "CustomBallName". The station takes that ball's look once the map's balls are known.
class ItemLinkCustomSwitcher final : public ItemLinkSettings {
public:
    void ApplySettings(const LinkSettings& settings) override;

private:
    void DressStation(const std::string& ballName);
};

}  // namespace Corvane::Tumbra2
