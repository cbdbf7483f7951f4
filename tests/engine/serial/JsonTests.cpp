/*
 * Tests turning described records into JSON and back, and the messages for mistakes. Marble,
 * derived from Thing, has members of many kinds, some with keys and some with ranges.
 * JsonStyle::Keys writes the members that have a key, and JsonStyle::Fields goes by field names.
 * Reading without a style is the authored form: it takes shorthands, keeps defaults for absent
 * members and enforces ranges.
 */
#include "engine/serial/JsonForm.h"
#include "support/Near.h"

#include <gmock/gmock.h>

namespace Corvane::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Finish { Matte, Glossy };

// The names stand in the order of the enumerators; they serve as map keys in the text and are
// listed in the error for an unknown one.
void Describe(EnumContract<Finish>& contract)
{
    contract.Values({"Matte", "Glossy"});
}

struct Thing {
    std::string name;
    virtual ~Thing() = default;

    static void Describe(Contract<Thing>& contract)
    {
        contract.Name("Thing").Member("name", &Thing::name, Key{"Name"});
    }
};

struct Marble : Thing {
    float radius = 0.5f;
    std::uint8_t chips = 0;
    Color color;
    Quaternion turn;
    OrderedMap<Finish, int> coats;
    std::vector<std::shared_ptr<Thing>> friends;
    std::optional<std::vector<float>> waits;
    int sides = 3;

    static void Describe(Contract<Marble>& contract)
    {
        // Members without a Key are left out of the Keys style. Radius has the order 1, so it
        // follows the keyed members that state none, although it is described before them.
        contract.Name("Marble")
            .Base<Thing>()
            .Member("radius", &Marble::radius, Key{"Radius", 1}, AboveZero)
            .Member("chips", &Marble::chips)
            .Member("color", &Marble::color)
            .Member("turn", &Marble::turn)
            .Member("coats", &Marble::coats, Key{"Coats"})
            .Member("friends", &Marble::friends, Key{"Friends"})
            .Member("waits", &Marble::waits, NotBelowZero)
            .Member("sides", &Marble::sides, Range{.least = 2, .mayBeLeast = false, .most = 360});
    }
};

}  // namespace

TEST(JsonForm, WritesKeyedMembersInOrderAndRecordsAsTheirOwnType)
{
    Marble marble;
    marble.name = "a \"b\"\n";
    marble.radius = 2;
    marble.coats = {{Finish::Glossy, 2}, {Finish::Matte, 1}};
    marble.friends = {nullptr, std::make_shared<Marble>()};
    // The friend is declared as a Thing but written with Marble's members, and a null one stays as
    // null. Glossy before Matte shows that the map is not sorted by enum value.
    EXPECT_EQ(ToJson(marble, JsonStyle::Keys).Text(),
              R"({"Name":"a \"b\"\n","Coats":{"Glossy":2,"Matte":1},)"
              R"("Friends":[null,{"Name":"","Coats":{},"Friends":[],"Radius":0.5}],"Radius":2.0})");

    // The Marble among the friends goes first, as the list is declared to hold Thing; the null one
    // stays for the round trip.
    marble.friends.pop_back();
    const std::string text = ToJson(marble, JsonStyle::Fields).Text(Json::Layout::Indented);
    EXPECT_TRUE(RecordsEqual(FromJson<Marble>(Json::Parse(text), JsonStyle::Fields), marble));
    // Guards against a comparison that finds any two records equal.
    EXPECT_FALSE(RecordsEqual(Marble(), marble));
}

TEST(JsonForm, ReadsAuthoredShorthandsOverDefaults)
{
    const auto marble = FromJson<Marble>(Json::Parse(R"({"color": "#ff000033", /* east */ "turn": [0, 90, 0]})"));
    EXPECT_EQ(marble.radius, 0.5f);
    // The last pair of digits is alpha: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(marble.color, (Color{1, 0, 0, 0.2f}));
    EXPECT_TRUE(Testing::Near(marble.turn * Axis::Forward, Axis::Right));
}

TEST(JsonForm, NamesTheFieldOfAMistake)
{
    // Each message is matched in part. A path counts list entries from 0, so friends.1 is the
    // second friend.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"friends": [{}, {"nane": ""}]})", "field 'friends.1.nane': there is no such field"},
        {R"({"radius": "big"})", "field 'radius': expected a number"},
        {R"({"chips": 256})", "field 'chips': 256 is out of range"},
        {R"({"turn": true})", "field 'turn': expected a list of values or an object, found true"},
        {R"({"friends": ["here"]})", "field 'friends.0': expected a list of values or an object, found \"here\""},
        {R"({"coats": {"Shiny": 1}})", "\"Shiny\" is none of Matte, Glossy"},
        {"{\n\"radius\": }", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
        // Numbers out of the range that their meaning gives, in every number that the member holds.
        {R"({"radius": 0})", "field 'radius': 0 is not above 0"},
        {R"({"radius": -0.5})", "field 'radius': -0.5 is below 0"},
        {R"({"waits": [1, -2]})", "field 'waits.1': -2 is below 0"},
        {R"({"sides": 2})", "field 'sides': 2 is not above 2"},
        {R"({"sides": 10000000})", "field 'sides': 10000000 is above 360, more than memory holds"},
        // A key written twice, told at the second, past strings and comments that hold quotes and colons.
        {"{\n  \"radius\": 1,\n  \"radius\": 2 }", "line 3, column 3: the key 'radius' is written twice in one object"},
        {R"({"name": "a\": \"b:", /* "name": */ "friends": [{"name": "c"}, {"name": "d", "name": "e"}]})",
         "line 1, column 78: the key 'name' is written twice in one object"},
        // The parser tells of a key before its colon: one that has none, at a string left open at the end.
        {R"({"radius": 1, "radius"> ")", "the key 'radius' is written twice in one object"}};
    // Parsing and reading share one check, since syntax errors and misfit fields both arrive as
    // DataError.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Marble>(Json::Parse(text)); }, ThrowsMessage<DataError>(HasSubstr(message)));
}

TEST(JsonForm, HoldsOnlyAuthoredDocumentsToTheRangesOfTheirMembers)
{
    // What the game stored is read back as it was written.
    EXPECT_EQ(FromJson<Marble>(Json::Parse(R"({"radius": -1, "sides": 0})"), JsonStyle::Fields).sides, 0);
    EXPECT_EQ(FromJson<Marble>(Json::Parse(R"({"Radius": -1})"), JsonStyle::Keys).radius, -1);
    // Values at the edge that must pass: just above 0 for radius, 0 itself for waits, and the
    // upper limit of 360 for sides.
    const auto marble = FromJson<Marble>(Json::Parse(R"({"radius": 1e-9, "waits": [0], "sides": 360})"));
    EXPECT_EQ(marble.sides, 360);
}

}  // namespace Corvane::Engine
