/*
 * After each physics step the handle's yaw becomes a height from 0 to 1, and a large enough change
 * moves the head and its supports. In a replay no action is registered, so nothing here moves
 * them.
 */
#include "gameplay/mechanisms/machines/Lifter.h"

#include "gameplay/LevelManager.h"
#include "level/items/Item.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <cmath>

namespace Corvane::Tumbra2 {

constexpr float Travel = 2;
constexpr float SmallestMove = 0.001f;  // Of the travel.
constexpr float HeadHeight = 0.75f;
constexpr float CollarHeight = 0.74f;
constexpr float SupportHeight = 0.24f;
constexpr float SupportLength = 0.5f;

void Lifter::Start()
{
    LevelManager& level = *LevelManager::Instance();
    if (level.IsReplay())
        return;
    AfterPhysicsUpdateSystem::RegisterAction("Lifter", this, [this] { OnPhysicsUpdate(); });
    level.onLifeStart.Add(this, [this](bool) { _t = 0; });
}

void Lifter::OnPhysicsUpdate()
{
    // Done before the playing check, so the head does not keep its last velocity when play stops
    // or the handle rests.
    if (std::exchange(_dirty, false))
        head->KinematicResetVelocity();
    if (!LevelManager::Instance()->IsPlaying())
        return;
    const float turn = ToEuler(handle->GetTransform().LocalRotation()).y * DegreesToRadians;
    // Gives 0 at 0 degrees, 0.5 at 90 and 1 at 180, then falls again, so the wrap at 360 causes no
    // jump.
    const float t = (1 - std::cos(turn)) / 2;
    // Compared with the last applied height, so slow turning adds up until it counts.
    if (std::abs(t - _t) < SmallestMove)
        return;
    _dirty = true;
    _t = t;
    RaiseBy(t * Travel);
}

void Lifter::RaiseBy(float lift) const
{
    head->KinematicMoveTo(Axis::Up * (HeadHeight + lift), {});
    support0->SetLocalPosition(Axis::Up * (CollarHeight + lift));
    // With a lift of 1.2 the four rise by 1.2, 0.7, 0.2 and 0.
    for (const Ref<Item>& support : {support1, support2, support3, support4}) {
        support->SetLocalPosition(Axis::Up * (SupportHeight + std::max(lift, 0.0f)));
        lift -= SupportLength;
    }
}

void Lifter::Describe(Contract<Lifter>& contract)
{
    contract.Member("handle", &Lifter::handle)
        .Member("head", &Lifter::head)
        .Member("support0", &Lifter::support0)
        .Member("support1", &Lifter::support1)
        .Member("support2", &Lifter::support2)
        .Member("support3", &Lifter::support3)
        .Member("support4", &Lifter::support4);
}

}  // namespace Corvane::Tumbra2
