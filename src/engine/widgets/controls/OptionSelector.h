#pragma once

#include "engine/widgets/text/Label.h"

namespace Corvane::Engine {

/// One of a few choices, shown in a label. Two buttons beside it call `Previous` and `Next`, which go round.
class OptionSelector final : public Behaviour {
public:
    std::vector<std::string> options;
    bool isLocalized = false;  ///< The options are entries of string tables.
    int index = 0;             ///< Setting it raises nothing.
    Ref<Label> label;
    CallbackList<int> onValueChanged;

    static void Describe(Contract<OptionSelector>& contract);

    void Previous() { Step(-1); }
    void Next() { Step(1); }

private:
    void LateUpdate() override;
    void Step(int steps);
};

}  // namespace Corvane::Engine
