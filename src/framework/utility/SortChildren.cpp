/*
 * Sorts the active children of an object by name and moves them to one end of its sibling list.
 * Both sorting actions take their order from GetTransforms, then set sibling indices child by
 * child.
 */
#include "framework/utility/SortChildren.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Utility {
namespace {

/// Letters count before their case does; then lower case comes first.
bool ComesBefore(const SceneObject* left, const SceneObject* right)
{
    // The unsigned parameter matters: std::tolower is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    if (std::ranges::equal(left->name, right->name, {}, lower, lower))
        return left->name > right->name;
    return std::ranges::lexicographical_compare(left->name, right->name, {}, lower, lower);
}

bool IsAtOrUnder(const SceneObject* object, const SceneObject* ancestor)
{
    return object && (object == ancestor || IsAtOrUnder(object->Parent(), ancestor));
}

}  // namespace

std::vector<SceneObject*> SortChildren::GetTransforms(const SceneObject* within) const
{
    // A null `within` matches nothing, so the result is then empty.
    if (!IsAtOrUnder(&Object(), within))
        return {};
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActive(); });
    std::ranges::stable_sort(children, ComesBefore);
    return children;
}

void SortChildren::SortAsLastSibling()
{
    // The returned list is separate, so moving siblings doesn't disturb the loop.
    for (SceneObject* child : GetTransforms(&Object()))
        child->SetSiblingIndex(Object().ChildCount());
}

void SortChildren::SortAsFirstSibling()
{
    // Each child pushes the earlier ones back: a, b, c ends as c, b, a.
    for (SceneObject* child : GetTransforms(&Object()))
        child->SetSiblingIndex(0);
}

void SortChildren::Describe(Contract<SortChildren>& contract)
{
    contract.Action("SortAsLastSibling", &SortChildren::SortAsLastSibling)
        .Action("SortAsFirstSibling", &SortChildren::SortAsFirstSibling);
}

}  // namespace Corvane::Utility
