/*
 * Compares a mechanism's first life with one after a death and one after a restart, and checks
 * that breaking off in the middle of its work logs no error. NewLife sends a ball at the mechanism
 * of one Meeting and files figures under text keys, before and after the run. The map from the
 * first life is the yardstick for the later ones, so no expected values are written down.
 * Interruptions instead waits for a chosen moment, cuts it short by restart, death and quitting,
 * and then looks at log.errors.
 */
#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "level/items/Item.h"
#include "play/mechanisms/Course.h"

namespace Corvane::Tumbra2 {
namespace {

// One case of the test below. As ball comes before members, an entry that gives members has to
// name its ball too, as "Water" does with "Wooden".
struct Meeting {
    std::string mechanism;
    std::string ball = "Wooden";
    std::string members = {};

    // PrintToStringParamName makes the test's name from this text, so a mechanism may stand in the
    // table once, and its name may hold only letters, digits and underscores.
    friend void PrintTo(const Meeting& meeting, std::ostream* out) { *out << meeting.mechanism; }
};

/// Named figures of the ball and of the mechanism's items.
using Readings = std::map<std::string, float>;

class NewLife : public Course, public testing::WithParamInterface<Meeting> {
protected:
    /// As the life begins, and again after a run at the mechanism.
    Readings RunAtIt()
    {
        Readings readings;
        Read(Find(GetParam().mechanism), "before ", readings);
        // Ends when the ball has passed 2, when it is lost, or after 4 seconds for a ball that is
        // blocked.
        Hold("Up", [this] { return BallPosition().z > 2; }, 4);
        readings["alive"] = IsAlive();
        if (IsAlive()) {
            readings["ball height"] = BallPosition().y;
            // The figures are scaled to suit one common tolerance: 0.25 here allows 2.5 units of
            // way, and below it 25 points of durability.
            readings["ball way"] = BallPosition().z / 10;
            readings["durability"] = Ball().Durability() / 100;
            readings["temperature"] = Ball().Temperature() / 100;
            readings["wetness"] = Ball().Wetness() / 100;
            // The kind is itself a key, so a ball that was changed into another kind shows up as a
            // missing reading.
            readings[Ball().ballType] = 1;
        }
        Read(Find(GetParam().mechanism), "after ", readings);
        return readings;
    }

private:
    // Walks down the tree and builds keys from the names on the way, such as "after Crate/Box/x".
    // Objects without an item add no figures but are still searched. Siblings of one name would
    // write to the same keys.
    static void Read(SceneObject& object, const std::string& above, Readings& readings)
    {
        const std::string path = above + object.name + "/";
        if (object.Find<Item>()) {
            // A point off the origin: a quarter turn about the upright axis shifts it by 0.6 along
            // one axis, well above the tolerance.
            const Vector3 corner = object.transform.WorldPose() * Vector3(0.3f);  // Shows a turn too.
            readings[path + "active"] = object.IsActive();
            for (int axis = 0; axis < 3; ++axis)
                readings[path + "xyz"[axis]] = corner[axis];
        }
        for (const auto& child : object.Children())
            Read(*child, path, readings);
    }
};

TEST_P(NewLife, MeetsTheMechanismAsTheFirstDid)
{
    std::vector<Piece> pieces{{GetParam().mechanism, GetParam().members}};
    // A transporter gets a second one of its kind to send the ball to. It has a name of its own,
    // so that looking up the mechanism's name means the first.
    if (GetParam().mechanism.starts_with("Transporter"))
        pieces.push_back({GetParam().mechanism, R"("name": "Partner", "position": [0, 0, 20])"});
    Begin(GetParam().ball, pieces);
    const Readings first = RunAtIt();
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "after a restart" : "after a death");
        // The run after the death may have cost the ball its life, and the restart then waits
        // until the next life can be steered.
        if (restarts && !IsAlive())
            Do("until state SpawningInitialParticle \n until state EnableTimer");
        restarts ? Restart() : Die();
        Readings again = RunAtIt();
        // Reading a key that the later run lacks gives 0. If the first run ended alive and this
        // one did not, "alive" is 1 against 0 and fails.
        for (const auto& [name, value] : first)
            EXPECT_NEAR(again[name], value, name.starts_with("before") ? 0.05f : 0.25f) << name;  // Wrecks tumble.
    }
}

// The star, the key and its door outlast a death, and have tests of their own.
const Meeting Meetings[] = {
    {"Attractor"},
    {"BobbingPlatform"},
    {"Bridge", "Stone"},
    {"Crate"},
    {"DeadlyWater", "Stone", R"("position": [0, 0.5, 6])"},
    {"Door"},
    {"FallingBoard"},
    {"Fan", "Paper"},
    {"Fence", "Stone"},
    {"Fire"},
    {"FragileBoard", "Stone"},
    {"Frost"},
    {"JumpBoard"},
    {"JumpBox"},
    {"Lifter"},
    {"MovingPlatform"},
    {"Pool"},
    {"RailBlock"},
    {"Seesaw", "Stone"},
    {"Spikes"},
    {"StationStone"},
    {"SupplyCure"},
    {"SupplyElectric", "Stone"},
    {"SupplyFroze"},
    {"SupplyGlow"},
    {"SupplyGlowBlue"},
    {"SupplyLife"},
    {"Terrain", "Wooden",
     R"("position": [-20, -0.5, -2], "with": { "shape": { "size": [40, 1, 40], "resolution": 17 } })"},
    {"ThinBoard"},
    {"Tnt"},
    {"TransporterGreen"},
    {"Turnstile"},
    {"Water", "Wooden", R"("position": [0, 0.5, 6])"}};

INSTANTIATE_TEST_SUITE_P(Every, NewLife, testing::ValuesIn(Meetings), testing::PrintToStringParamName());

using Interruptions = Course;

TEST_F(Interruptions, ADeathARestartOrAQuitInTheMiddleOfAMechanismLogsNoError)
{
    const auto isCarried = [] { return BallCarry::isSwitching; };
    const std::tuple<const char*, const char*, std::function<bool()>> moments[] = {
        {"a switch", "StationPaper", isCarried},
        {"a transport", "TransporterRed", isCarried},
        {"an arrival", "TransporterRed", [this] { return BallPosition().z > 20; }},
        {"a board's delay", "FallingBoard", [this] { return BallPosition().z > 0.3f; }},
        {"a board's fall", "FallingBoard", [this] { return PositionOf("FallingBoard/Board").y < -0.3f; }},
        {"a bridge's fall", "Bridge", [this] { return BallPosition().y < 0; }},
        {"a jump", "JumpBoard", [this] { return BallPosition().y > 0.6f; }},
        {"an explosion", "Tnt", [] { return !Find("Tnt/Box").IsActive(); }},
        {"an orb's flight", "SupplyScore", [] { return Collected("Score") == 1; }}};
    for (const auto& [moment, mechanism, isUnderWay] : moments) {
        SCOPED_TRACE(moment);
        // The far transporter is the partner for the "TransporterRed" cases, and "an arrival"
        // takes a place beyond 20 as the sign that the ball has come out there.
        Begin("Stone", {{mechanism}, {"TransporterRed", R"("position": [0, 0, 30])"}});
        ASSERT_TRUE(Hold("Up", isUnderWay));
        Restart();
        ASSERT_TRUE(Hold("Up", isUnderWay));
        Die();
        ASSERT_TRUE(IsAlive());
        // A star stays taken after a death, so the condition of "an orb's flight" would still be
        // true from before. The restart brings the star back, and the moment can be reached anew.
        Restart();
        ASSERT_TRUE(Hold("Up", isUnderWay));
        Do("tap Pause \n until visible Quit \n frames 40 \n tap Quit");
        EXPECT_TRUE(Within(10, [] { return !LevelManager::Instance(); }));
        // Gives anything that the mechanism left pending two more seconds to fail after the level
        // is gone.
        Wait(2);
        // The exchange empties the log as it is read, so the errors of one moment are not counted
        // again in the next.
        EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
