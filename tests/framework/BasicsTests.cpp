/*
 * Checks the small parts the framework is built from: managers, guarded callbacks, value types,
 * easing curves, vector helpers, enumerations and sorting. Tests that need a scene, a clock or a
 * log use the Basics fixture, which brings a TestStage, and the purely numeric ones do without it.
 * Where a part reports a failure by logging, the test compares the logged errors along with the
 * result.
 */
#include "framework/DebugText.h"
#include "framework/Singleton.h"
#include "framework/utility/CallbackListExtensions.h"
#include "framework/utility/EasingFunction.h"
#include "framework/utility/EnumExtensions.h"
#include "framework/utility/Helpers.h"
#include "framework/utility/SortChildren.h"
#include "framework/utility/StepLerp.h"
#include "framework/utility/VectorMath.h"
#include "framework/values/DataHelper.h"
#include "support/Near.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

using EasingFunction::EaseType;
using testing::ElementsAre;

struct Local : Singleton<Local> {};
struct Lasting : SingletonNotDestroy<Lasting> {};

// Serves as the owner of the failing listeners and as the DebugText that notes are sent to, and
// keeps the notes for comparison.
struct Label : Mortal, DebugText {
    std::vector<std::string> notes;

    Task<> SetDebugTextAndDelay2S(std::string text) override
    {
        notes.push_back(text);
        return {};
    }
};

// Eight bits wide, so that a number such as 256 does not fit.
enum class Fruit : std::uint8_t { Apple, Pear };

// Gives the names in the order of the values, which conversions to and from text then use.
void Describe(EnumContract<Fruit>& contract)
{
    contract.Values({"Apple", "Pear"});
}

struct Basics : testing::Test, Testing::TestStage {};

}  // namespace

TEST_F(Basics, TheFirstManagerStaysAndOnlyALastingOneOutlivesItsScene)
{
    stage.Types().Add<Local>().Add<Lasting>();
    content.Write("Scenes/Managers.json", R"({"objects": [
        {"name": "First", "behaviours": {"Local": {}}}, {"name": "Second", "behaviours": {"Local": {}}},
        {"name": "Lasting", "behaviours": {"Lasting": {}}}]})");
    Scenes::Load("Managers");
    const Ref<Local> local = Local::Instance();
    const Ref<Lasting> lasting = Lasting::Instance();
    // Loading the scene again ends the first Local with its scene, while the Lasting one lives on
    // and makes the newly loaded one surplus.
    Scenes::Load("Managers");
    RunFrames(1);
    EXPECT_FALSE(local);
    // Two objects are left: the manager from the first load and a new Local. Its name, First,
    // shows that Second gave way to it.
    EXPECT_THAT(Scenes::TopObjects(), ElementsAre(&lasting->Object(), &Local::Instance()->Object()));
    EXPECT_EQ(Local::Instance()->Object().name, "First");
}

TEST_F(Basics, AGuardedRaiseGoesOnPastAFailingListenerAndLogsItWithItsOwner)
{
    Label label;
    CallbackList<bool> list;
    int calls = 0;
    // The name given here follows that of the owner in the log: "Label.Break".
    list.Add(&label, [](bool) { throw Error("broken"); }, "Break");
    list.Add(&label, [&](bool argument) { calls += argument; });
    EXPECT_TRUE(CallbackListExtensions::SafeInvoke(list, true, true).IsCompleted());
    // The raise above found no DebugText and left no note. Of the two raises after this, one
    // leaves a note, while all three log the error.
    Service<DebugText>::Provide(&label);
    CallbackListExtensions::SafeInvoke(list, true, false);
    CallbackListExtensions::RaiseGuarded(list, true);
    // One for each raise with true, so the listener is reached every time although the one before
    // it throws.
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(label.notes, ElementsAre("Error Execute: [0][Label.Break]"));
    EXPECT_THAT(log.errors, ElementsAre("Error: broken in Label.Break", "Error: broken in Label.Break",
                                        "Error: broken in Label.Break"));
}

TEST_F(Basics, ValuesCompareExactlyAndReadAsCompactJson)
{
    // Unlike plain floats, NaN equals NaN here. Both zeros are equal too, so the hashes on the
    // next line have to agree in spite of the differing bits.
    EXPECT_EQ(Float3(0, NAN, 1), Float3(-0.0f, NAN, 1));
    EXPECT_EQ(std::hash<Float3>()({0, NAN, 1}), std::hash<Float3>()({-0.0f, -NAN, 1}));
    // The closest float above 2, so there is no tolerance in the comparison.
    EXPECT_NE(Float2(1, 2), Float2(1, 2.0000002f));
    // JSON has no number for NaN, so it is written as a string.
    EXPECT_EQ(Float3(1, NAN, -2).ToString(), R"({"x":1.0,"y":"NaN","z":-2.0})");
    EXPECT_EQ(DataHelper::ToJson(DateTime()), "{}");
    // Members missing from the text keep their identity values, and an unknown one is passed over.
    EXPECT_EQ(DataHelper::FromJson<Trans>(R"({"Scale":{"x":1,"y":1,"z":1},"Extra":0})"), Trans::Identity());
    // Text that cannot be read gives the fallback and one logged error, not an exception.
    EXPECT_EQ(DataHelper::FromJson<Float3>("nonsense", {}), Float3());
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Error while deserializing: ")));
}

TEST_F(Basics, TransCapturesAnglesWithinOneTurn)
{
    Load(R"({"name": "Parent", "rotation": [0, -90, 0], "children": [{"name": "Child", "position": [0, 0, 2]}]})");
    // Taken in world space: the parent's turn of -90 carries the child from (0, 0, 2) to (-2, 0,
    // 0), and the angle is stored as 270.
    const Trans captured(Object("Child").transform, false);
    EXPECT_TRUE(Testing::Near(captured.rot, {0, 270, 0}, 0.001f));
    EXPECT_TRUE(Testing::Near(captured.pos, {-2, 0, 0}));
    // Applied in world space as well, so the child faces forward although its parent is still
    // turned.
    Trans::Identity().ApplyToTransform(Object("Child").transform, false);
    EXPECT_TRUE(Testing::Near(Object("Child").transform.Forward(), Axis::Forward));
}

TEST(Easing, RunsFromStartToEndAlongItsDerivative)
{
    for (int index = 0; index < 32; ++index) {
        const auto curve = EasingFunction::GetEasingFunction(static_cast<EaseType>(index));
        const auto derivative = EasingFunction::GetEasingFunctionDerivative(static_cast<EaseType>(index));
        EXPECT_NEAR(curve(2, 5, 0), 2, 0.003f) << index;
        EXPECT_NEAR(curve(2, 5, 1), 5, 0.003f) << index;
        // Compares the derivative with the slope across 0.002. From 2 to 5, Linear rises by 0.006
        // there, which makes 3.
        for (const float v : {0.2f, 0.7f})
            EXPECT_NEAR(derivative(2, 5, v), (curve(2, 5, v + 0.001f) - curve(2, 5, v - 0.001f)) / 0.002f, 0.02f)
                << index;
    }
    // One past the last curve gives an empty function, not a substitute.
    EXPECT_FALSE(EasingFunction::GetEasingFunction(static_cast<EaseType>(32)));
    // 1 - 0.5^5 = 0.96875.
    EXPECT_FLOAT_EQ(EasingFunction::Evaluate(EaseType::EaseOutQuint, 0.5f), 0.96875f);
    // Beyond the end this curve runs on, 2 * 2 = 4, while Linear stops at 1.
    EXPECT_FLOAT_EQ(EasingFunction::Evaluate(EaseType::EaseInQuad, 2), 4);
    EXPECT_FLOAT_EQ(EasingFunction::Evaluate(EaseType::Linear, 2), 1);
}

TEST(VectorMath, TheLargestComponentPassesOverWhatIsNoNumber)
{
    // Comparisons with NaN are false, so a careless maximum depends on where it stands; the cases
    // put it in each place. The negative case fails if the search starts from 0.
    const std::pair<Vector3, float> cases[] = {
        {{1, NAN, 3}, 3}, {{NAN, 2, 1}, 2}, {{-1, -2, -3}, -1}, {{3, 1, NAN}, 3}};
    for (const auto& [value, largest] : cases)
        EXPECT_EQ(Math::GetMax(value), largest);
    EXPECT_TRUE(std::isnan(Math::GetMax(Vector3(NAN))));
    EXPECT_FLOAT_EQ(Math::GetCubeDiagonal({1, 2, 2}), 3);
}

TEST_F(Basics, StepLerpFollowsUnscaledTime)
{
    Time::SetScale(0);
    RunFrames(1, 1.0 / 60);
    // With the scale at 0, scaled time stands still. The unscaled frame gives 6 / 60 = 0.1 of the
    // way from 0 to 10.
    EXPECT_FLOAT_EQ(StepLerp::Lerp(0, 10, 0.01f, 6), 1);
}

TEST_F(Basics, TextsAndEnumerations)
{
    EXPECT_EQ(StringExtension::RemoveRubyTags("A<ruby=x>B</ruby>C<ruby>D</ruby>"), "ABCD");
    // Cuts from the suffix onwards, even when more follows it.
    EXPECT_EQ(LoadResourcesUtil::RemoveSuffix("a.png.bak", ".png"), "a");
    EXPECT_EQ(LoadResourcesUtil::LoadResources<Template>("Nowhere"), nullptr);
    // A value without a name is written as its number.
    EXPECT_EQ(DataHelper::ToCommaSeparatedString<Fruit>({Fruit::Pear, Fruit{42}}), "Pear,42");
    EXPECT_EQ(EnumExtensions::ToEnum<Fruit>("1"), Fruit::Pear);
    // Wrong case, nothing, a number too large for eight bits, and a prefix without digits. The
    // default is Pear, so a failure that quietly became 0 would show up as Apple.
    for (const char* text : {"apple", "", "256", "0x"})
        EXPECT_EQ(EnumExtensions::ToEnumWithDefaultValue(text, Fruit::Pear), Fruit::Pear) << text;
}

TEST_F(Basics, SortsActiveChildrenAsADictionaryWould)
{
    Load(R"({"name": "List", "children": [{"name": "B"}, {"name": "z", "active": false}, {"name": "a"}]})");
    auto& sorter = Object("List").Add<SortChildren>();
    // By character code B would come before a. The inactive z takes no part and is left in front.
    sorter.SortAsLastSibling();
    EXPECT_THAT(Object("List").Children(), ElementsAre(&Object("z"), &Object("a"), &Object("B")));
    // Moves a to the front and then B before it, so the order comes out reversed.
    sorter.SortAsFirstSibling();
    EXPECT_THAT(Object("List").Children(), ElementsAre(&Object("B"), &Object("a"), &Object("z")));
}

}  // namespace Corvane::Tumbra2
