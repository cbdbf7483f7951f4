#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/controls/ScrollView.h"

#include <map>

namespace Corvane::Engine {

/// A scroll view of equal rows, of which only those in view exist. A subclass says what a row shows.
class RecyclingList : public ScrollView {
public:
    std::shared_ptr<Template> rowTemplate;
    float rowHeight = 100;
    float spacing = 0;

    static void Describe(Contract<RecyclingList>& contract);

    int Count() const { return _count; }
    /// Every row in view is shown anew. The list keeps coasting.
    void SetCount(int count);

    /// Null while that row is out of view.
    SceneObject* VisibleRow(int index) const;
    /// Brings the top of the row to that share of the window, measured from its top.
    void GlideToRow(int index, float seconds, float windowShare);

protected:
    /// A new object under `content`.
    virtual SceneObject& CreateRow(int index);
    /// The row has come into view, perhaps after standing for another index.
    virtual void ShowRow(SceneObject& row, int index) = 0;

    void LateUpdate() override;

private:
    float Pitch() const { return std::max(1.0f, rowHeight + spacing); }
    /// Keeps the rows from `first` to before `end`.
    void RecycleOutside(int first, int end);
    void BringIntoView(int index);

    int _count = 0;
    std::map<int, Ref<SceneObject>> _visible;
    std::vector<Ref<SceneObject>> _spare;
};

}  // namespace Corvane::Engine
