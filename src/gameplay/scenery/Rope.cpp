/*
 * Makes one child object for each gap between neighbouring points, then lays each along its gap
 * again every frame. The spans are made once, at creation, and span i joins points i and i + 1, so
 * the list of points must not shrink afterwards.
 */
#include "gameplay/scenery/Rope.h"

namespace Corvane::Tumbra2 {

void Rope::OnCreate()
{
    // Counting from 1 means that an empty list or a single point makes no span.
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto& renderer = _spans.emplace_back(SceneObject::Create("Span", &Object()))->Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = materials;
    }
}

void Rope::LateUpdate()
{
    for (std::size_t i = 0; i < _spans.size(); ++i) {
        const Vector3 from = points[i]->transform.Position();
        const Vector3 to = points[i + 1]->transform.Position();
        // Points at z = 0 and z = 3 put the span's centre at 1.5 and its z scale at 3.
        _spans[i]->transform.SetPose({(from + to) / 2.0f, LookRotation(to - from)});
        _spans[i]->transform.SetLocalScale({1, 1, glm::distance(from, to)});
    }
}

void Rope::Describe(Contract<Rope>& contract)
{
    contract.Member("points", &Rope::points).Member("mesh", &Rope::mesh).Member("materials", &Rope::materials);
}

}  // namespace Corvane::Tumbra2
