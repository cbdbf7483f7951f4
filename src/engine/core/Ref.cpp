#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/Task.h"

#include <utility>

namespace Corvane::Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never handed out, so the empty token is dead.
    std::vector<std::uint32_t> free;
};

Slots& TheSlots()
{
    static auto& slots = *new Slots;  // Never destroyed: statics may hold mortals and references to the very end.
    return slots;
}

}  // namespace

bool LifeToken::IsAlive() const
{
    return TheSlots().generations[index] == generation;
}

Mortal::Mortal()
{
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Mortal::~Mortal()
{
    EndLife();
}

void Mortal::EndLife()
{
    if (_life.IsAlive()) {
        Slots& slots = TheSlots();
        ++slots.generations[_life.index];
        slots.free.push_back(_life.index);
    }
    for (const auto& task : std::exchange(_tasks, {}))
        if (const auto state = task.lock())
            state->Stop();
}

void ThrowNullReference()
{
    throw NullReferenceError();
}

}  // namespace Corvane::Engine
