/*
 * Drops boards by breaking the joint that holds them, either some ticks after a rigid body touches
 * the board or when a chosen board enters a trigger. Flags stop a board from breaking twice in one
 * life, and the start of a life clears them.
 */
#include "gameplay/mechanisms/hazards/BreakingBoards.h"

#include "gameplay/LevelManager.h"
#include "level/items/Item.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {

constexpr int FallDelayTicks = 50;

void FallDownBoard::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { _isFallDown = false; });
}

void FallDownBoard::ExecuteOnCollisionEnter(const CollisionEvent& event)
{
    if (!_isFallDown && IsRigid(OtherBody(event)))
        FallAfterDelay();
}

Task<> FallDownBoard::FallAfterDelay()
{
    // Set before the wait, so that further touches during the 50 ticks start no second timer.
    _isFallDown = true;
    co_await FrameTimer::StartTimerAsync(FallDelayTicks);
    if (_isFallDown)  // A new life may have begun meanwhile.
        BreakJointOf(Object().Find<Item>());
}

void FragileBoard::Start()
{
    // Until the level's timer is enabled, entries are ignored; each new life closes this gate
    // again.
    LevelManager::Instance()->onEnableTimer.Add(this, [this] { startCheck = true; });
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { isBreak = startCheck = false; });
}

void FragileBoard::OnDisable()
{
    if (const Ref<LevelManager> level = LevelManager::Instance()) {
        level->onEnableTimer.Remove(this);
        level->onLifeStart.Remove(this);
    }
}

void FragileBoard::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    // Only the body of `boardItem` counts; anything else that enters the trigger is ignored.
    if (isBreak || !startCheck || event.objectId != boardItem->id)
        return;
    BreakJointOf(&*jointItem);
    isBreak = true;
}

void FragileBoard::Describe(Contract<FragileBoard>& contract)
{
    contract.Member("jointItem", &FragileBoard::jointItem).Member("boardItem", &FragileBoard::boardItem);
}

}  // namespace Corvane::Tumbra2
