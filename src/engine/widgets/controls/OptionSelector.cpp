/*
 * Steps an index through a list of options and raises `onValueChanged` with the new one. The label
 * is filled from the index in each late update, so an index set directly shows too.
 */
#include "engine/widgets/controls/OptionSelector.h"

namespace Corvane::Engine {

void OptionSelector::Describe(Contract<OptionSelector>& contract)
{
    contract.Member("options", &OptionSelector::options)
        .Member("isLocalized", &OptionSelector::isLocalized)
        .Member("index", &OptionSelector::index)
        .Member("label", &OptionSelector::label)
        .Member("onValueChanged", &OptionSelector::onValueChanged)
        .Action("Previous", &OptionSelector::Previous)
        .Action("Next", &OptionSelector::Next);
}

void OptionSelector::Step(int steps)
{
    const int count = static_cast<int>(options.size());
    if (count < 2)
        return;
    // Adding `count` keeps the remainder from being negative: of 3 options, one step back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    index = (index + steps + count) % count;
    onValueChanged(index);
}

void OptionSelector::LateUpdate()
{
    if (!options.empty())
        label->text = isLocalized ? Localization::Text(At(options, index)) : At(options, index);
}

}  // namespace Corvane::Engine
