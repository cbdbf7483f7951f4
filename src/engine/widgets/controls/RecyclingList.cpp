/*
 * Shows a long list with few objects by reusing rows that scroll out of view. `_visible` maps an
 * index to its row, and `_spare` holds inactive rows that await another index. Each late update
 * settles the scroll position, puts by the rows that left, and then fills the gaps, creating a row
 * only when none is spare.
 */
#include "engine/widgets/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

void RecyclingList::Describe(Contract<RecyclingList>& contract)
{
    contract.Base<ScrollView>()
        .Member("rowTemplate", &RecyclingList::rowTemplate)
        .Member("rowHeight", &RecyclingList::rowHeight)
        .Member("spacing", &RecyclingList::spacing);
}

void RecyclingList::SetCount(int count)
{
    _count = std::max(0, count);
    // The last row has no gap after it: 3 rows of 100 with a spacing of 10 take 330 - 10 = 320.
    content->size.y = std::max(0.0f, _count * Pitch() - spacing);
    // An empty range puts every row by, so the next late update calls `ShowRow` anew for those in
    // view.
    RecycleOutside(0, 0);
}

SceneObject* RecyclingList::VisibleRow(int index) const
{
    const auto row = _visible.find(index);
    return row == _visible.end() ? nullptr : row->second.Get();
}

void RecyclingList::GlideToRow(int index, float seconds, float windowShare)
{
    GlideTo(index * Pitch() - windowShare * Rect::Of(*this).Size().y, seconds);
}

SceneObject& RecyclingList::CreateRow(int)
{
    return Require(rowTemplate).Instantiate(&content->Object());
}

void RecyclingList::LateUpdate()
{
    // Goes first, or the rows would be chosen for the position of the frame before.
    ScrollView::LateUpdate();
    const int first = std::max(0, static_cast<int>(Scrolled() / Pitch()));
    // With a pitch of 110, a window of 300 and 260 scrolled, `first` is 2 and `end` is 6, so
    // partly visible rows count as well.
    const int end = std::min(_count, static_cast<int>(std::ceil((Scrolled() + Rect::Of(*this).Size().y) / Pitch())));
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index)
        if (!_visible.contains(index))
            BringIntoView(index);
}

void RecyclingList::RecycleOutside(int first, int end)
{
    std::erase_if(_visible, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= first && index < end)
            return false;
        row->SetActive(false);
        _spare.push_back(row);
        return true;
    });
}

void RecyclingList::BringIntoView(int index)
{
    if (_spare.empty())
        _spare.emplace_back(CreateRow(index));
    SceneObject& row = *(_visible[index] = _spare.back());
    _spare.pop_back();

    Rect& rect = Rect::Of(row);
    rect.SetAnchor(Anchor::FillTop);
    rect.size = {0, rowHeight};
    rect.SetPosition({0, -index * Pitch()});
    row.SetActive(true);
    ShowRow(row, index);
}

}  // namespace Corvane::Engine
