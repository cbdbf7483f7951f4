/*
 * Fills a label with the game's version when its object starts.
 */
#pragma once

#include "engine/widgets/text/Label.h"
#include "framework/scenes/CrossSceneDataContainer.h"

namespace Corvane::Tumbra2 {

/// Writes the game's version into a label.
class GetVersion final : public Behaviour {
public:
    Ref<Label> versionText;

    static void Describe(Contract<GetVersion>& contract) { contract.Member("versionText", &GetVersion::versionText); }

private:
    // A version of 1.2 reads "Ver. 1.2 BETA". It is written once, so a later change of
    // `gameVersion` does not show.
    void Start() override { versionText->SetText("Ver. " + CrossSceneDataContainer::gameVersion + " BETA"); }
};

}  // namespace Corvane::Tumbra2
