/*
 * Makes a callback throw inside a running level and checks that the level carries on: later
 * listeners are still called, the ball can still be steered and the main menu can still be
 * reached. Breaker joins one of the level's callback lists, or is fired from an item's reset
 * callback, and counts its calls. Its errors end up in log.errors, which ExpectLogged counts and
 * empties. A test therefore calls ExpectLogged after a step that makes the breaker throw and
 * before the next such step.
 */
#include "gameplay/LevelManager.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"
#include "level/loader/TMSXLoader.h"
#include "play/mechanisms/Course.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using enum LevelStateType;

/// A listener with a fault, and a sound one that comes after it.
struct Breaker : Mortal {
    int calls = 0;
    int callsAfter = 0;

    template <class... Args>
    void Join(CallbackList<Args...>& list)
    {
        // The throwing listener joins first and the counting one second, so callsAfter rises only
        // if the list goes on past an exception. The name given here comes back in the logged text
        // as "Breaker.Break".
        list.Add(this, [this](Args...) { Break(); }, "Break");
        list.Add(this, [this](Args...) { ++callsAfter; });
    }

    void Break()
    {
        // Counted before the throw, so calls includes the attempts that fail.
        ++calls;
        throw Error("the breaker broke");
    }
};

/// A fault in one part of the level costs that part, and the player can go on, start again or leave.
class Faults : public Course {
protected:
    /// Each time that the fault struck is one error, which names the part; the log is then clear of them.
    void ExpectLogged(int times, std::string_view part)
    {
        EXPECT_EQ(log.errors.size(), static_cast<std::size_t>(times)) << testing::PrintToString(log.errors);
        for (const std::string& error : log.errors)
            EXPECT_THAT(error, testing::HasSubstr(part));
        log.errors.clear();
    }

    // Leaves through the pause menu, and expects no level manager to remain once the main menu is
    // the scene.
    void Quit()
    {
        Do("tap Pause \n until visible Quit \n tap Quit \n until scene 0_MainMenu");
        EXPECT_FALSE(LevelManager::Instance());
    }
};

/// A list of the level's turns, and how a listener joins it.
struct LifeCycle {
    const char* list;
    std::function<void(Breaker&, LevelManager&)> join;

    friend void PrintTo(const LifeCycle& lifeCycle, std::ostream* out) { *out << lifeCycle.list; }
};

class FaultyListener : public Faults, public testing::WithParamInterface<LifeCycle> {};

TEST_P(FaultyListener, CostsItsOwnCallAndTheLevelGoesOn)
{
    Begin("Stone", {{"Course/Goal"}});
    Breaker breaker;
    GetParam().join(breaker, *LevelManager::Instance());

    const bool isCleared = std::string_view(GetParam().list) == "onLevelCleared";
    if (isCleared) {
        // The condition is never true, so "Up" stays held until the time is up or the ball is
        // lost. The state below then shows that the goal was reached.
        Hold("Up", [] { return false; }, 10);
        ASSERT_EQ(LevelManager::Instance()->levelStateType, LevelEnd);
        Do("until visible NextLevel \n frames 600 \n tap Restart \n until state EnableTimer");
    } else {
        Die();
        EXPECT_EQ(LevelManager::Instance()->deathCount, 1);
    }
    // Begin had returned before the breaker joined, so the first life is not counted, and one
    // death or one finish gives exactly one call.
    EXPECT_EQ(breaker.calls, 1);
    EXPECT_EQ(breaker.callsAfter, 1);
    ExpectLogged(1, "the breaker broke in Breaker.Break");

    // The cleared case has restarted already. For the others a restart begins one more life:
    // callsAfter adds up to 2, while the log was emptied and holds one error again.
    if (!isCleared) {
        Restart();
        EXPECT_EQ(breaker.callsAfter, 2);
        ExpectLogged(1, "Breaker.Break");
    }
    const float from = BallPosition().z;
    EXPECT_TRUE(Hold("Up", [&] { return BallPosition().z > from + 1; })) << "the ball plays";
    Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FaultyListener,
    testing::Values(
        LifeCycle{"onLifeStart", [](Breaker& breaker, LevelManager& level) { breaker.Join(level.onLifeStart); }},
        LifeCycle{"onEnableTimer", [](Breaker& breaker, LevelManager& level) { breaker.Join(level.onEnableTimer); }},
        LifeCycle{"onLevelCleared",
                  [](Breaker& breaker, LevelManager& level) { breaker.Join(level.onLevelCleared); }}));

TEST_F(Faults, AnItemWhoseResetFailsLeavesTheOthersAndTheirBodiesToComeBack)
{
    Begin("Stone", {{"Crate", R"("position": [0, 0, 1.2])"}});
    const std::vector<Ref<Item>>& items = TMSXLoader::Instance()->items;
    const Item& crate = Find("Crate/Box").Get<Item>();
    ASSERT_NE(items.front().Get(), &crate) << "the crate must come after the item that fails";
    Item& broken = *items.front();
    Breaker breaker;
    broken.onResetApply.Add(&breaker, [&](bool) { breaker.Break(); });

    // The crate starts at 1.2 and is pushed beyond 3, so finding it within 0.02 of 1.2 after the
    // death means that it was put back.
    ASSERT_TRUE(Hold("Up", [&] { return PositionOf("Crate/Box").z > 3; }));
    Die();
    EXPECT_NEAR(PositionOf("Crate/Box").z, 1.2f, 0.02f);
    ASSERT_TRUE(crate.physicsObject->entity) << "its body is made again";
    ExpectLogged(1, fmt::format("in the reset of '{}'", broken.Object().name));
    EXPECT_TRUE(Hold("Up", [&] { return PositionOf("Crate/Box").z > 3; })) << "and it is pushed as before";

    Restart();
    EXPECT_NEAR(PositionOf("Crate/Box").z, 1.2f, 0.02f);
    ExpectLogged(1, broken.Object().name);
    Quit();
}

}  // namespace
}  // namespace Corvane::Tumbra2
