/*
 * Builds road pieces in a test level and checks their meshes: counts and bounds, surfaces that are
 * closed and face outward, and a following piece that starts where the one before it ends. A Piece
 * is a fragment of JSON that ItemText wraps into an item; Build loads two of them as "First" and
 * "Next", and the checks look them up by these names, so they need a Build before them. Some tests
 * change a generator's data directly and generate again, which skips the checks made on reading.
 */
#include "engine/render/resources/Mesh.h"
#include "level/components/PhysicsObject.h"
#include "level/maps/CustomMapAssetManager.h"
#include "roads/RoadGenerator.h"
#include "roads/RoadTypes.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// A kind of piece, with the members of its record.
struct Piece {
    // The algorithm is the value of "generatorAlgorithm", the record is the key of the object with
    // its settings, and members is the inside of that object without its braces.
    std::string algorithm, record, members;

    Piece With(std::string_view more) const
    {
        // The comma is added only between two non-empty parts, so an empty course leaves the piece
        // as it was and a bare piece takes the new members alone.
        return {algorithm, record, fmt::format("{}{}{}", members, members.empty() || more.empty() ? "" : ",", more)};
    }
};

const Piece Road{"Road", "road"};
const Piece HollowRoad = Road.With(R"("width": 2, "endWidth": 2, "concave": 0.2, "endConcave": 0.2)");
const Piece Tile{"Corner", "roadCorner"};
const Piece Board{"WoodBoard", "woodenBoard"};
const Piece Rail{"Rail", "rail"};
const Piece Tube{"Tube", "tube"};
// This half lies below the axis and is open at the top: with an end radius of 1, the bounds
// expected further down run from -1 to 0 in y.
const Piece HalfPipe = Tube.With(R"("slice": [0, 180])");
const Piece Strip{"CustomVertices", "customVertices"};

// A straight piece, a quarter turn, a rise with a sideways shift, and a bend about all three axes
// that also climbs.
const std::string_view Courses[] = {"", R"("segments": 12, "length": 8, "bend": [0, 90, 0])",
                                    R"("segments": 3, "height": 2, "offset": -1)",
                                    R"("segments": 12, "length": 9, "bend": [-20, -70, 15], "height": 1)"};

/// An S that climbs, and ends turned to the right.
constexpr std::string_view WindingPath = R"("wayPath": {"useCurve": true, "localTransforms": [
    {"scl": [1, 1, 1]}, {"pos": [2, 0.5, 6], "scl": [1, 1, 1]}, {"pos": [0, 1, 12], "scl": [1, 1, 1]},
    {"pos": [2, 1, 18], "rot": [0, 20, 0], "scl": [1, 1, 1]}]},)";

class Roads : public testing::Test {
protected:
    // The types must be known before the first Load, because the items name the generator and its
    // records.
    Roads() { AddRoadTypes(level.stage.Types()); }

    static std::string ItemText(const Piece& piece, std::string_view more = "")
    {
        // The text in `more` stands directly before another member, so unless it is empty it must
        // bring its own comma at the end, as WindingPath does.
        return fmt::format(
            R"("behaviours": {{"Item": {{ {} "roadGenerator": {{"generatorAlgorithm": "{}", "{}": {{ {} }} }} }} }})",
            more, piece.algorithm, piece.record, piece.members);
    }

    /// Builds the piece, as "First", and a straight one that follows it, as "Next".
    void Build(const Piece& piece, const Piece& next = Road, std::string_view wayPath = "")
    {
        // Both names are used again in each Build. The earlier objects are destroyed and a frame
        // is run before the new ones load, or a lookup by name could find an old piece.
        for (const char* name : {"First", "Next"})
            if (SceneObject* earlier = Scenes::FindObject(name))
                earlier->Destroy();
        level.RunFrames(1);
        level.Load(fmt::format(R"({{"name": "First", {} }}, {{"name": "Next", "follows": true, {} }})",
                               ItemText(piece, wayPath), ItemText(next)));
        level.Build();
    }

    static const Mesh& MeshOf(std::string_view name) { return Require(TestLevel::ItemOf(name).roadGenerator->mesh); }

    TestLevel level;
};

// The normal of the triangle by its winding, not normalised: its length is twice the triangle's
// area. A corner index beyond the vertices throws.
Vector3 Face(const Mesh& mesh, const int* corners)
{
    const Vector3 a = mesh.vertices.at(corners[0]);
    return glm::cross(mesh.vertices.at(corners[1]) - a, mesh.vertices.at(corners[2]) - a);
}

/// As seen from `origin`. It is the same from everywhere only if the surface is closed and faces one way throughout,
/// and positive only if that way is outward.
float Volume(const Mesh& mesh, Vector3 origin)
{
    // Sums the signed tetrahedra between the origin and each triangle. Moving the origin changes
    // the sum unless the faces' areas cancel out as vectors: with a 1 by 1 cap missing, a move of
    // 10 along its normal changes it by 10 / 3, far above the tolerance of 0.001 in ExpectSolid.
    const std::vector<int> indices = mesh.AllIndices();
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(mesh.vertices[indices[i]] - origin, Face(mesh, &indices[i])) / 6;
    return volume;
}

void ExpectSolid(const Mesh& mesh)
{
    const float volume = Volume(mesh, {});
    EXPECT_GT(volume, 0);
    for (const Vector3& origin : {Vector3(10, 0, 0), Vector3(0, 10, 0), Vector3(0, 0, 10)})
        EXPECT_NEAR(Volume(mesh, origin), volume, 1e-3f);

    const std::vector<int> indices = mesh.AllIndices();
    // Subtracting i % 3 leads back to the first corner of the triangle: index 7 belongs to the one
    // that starts at 6. The small negative limit lets through rounding and triangles without area.
    for (std::size_t i = 0; i < indices.size(); ++i)
        ASSERT_GE(glm::dot(mesh.normals.at(indices[i]), Face(mesh, &indices[i - i % 3])), -1e-6f)
            << "a normal points inward";
}

/// A strip has no inside, and faces up.
void ExpectOutward(const Piece& piece)
{
    const Mesh& mesh = *TestLevel::ItemOf("First").roadGenerator->mesh;
    if (piece.algorithm != Strip.algorithm)
        return ExpectSolid(mesh);
    // 0.7 is about the cosine of 45 degrees, which leaves a strip room to tilt in the steeper
    // courses.
    for (const Vector3& normal : mesh.normals)
        EXPECT_GT(normal.y, 0.7f);
}

/// Each vertex at the start of "Next" must be one of "First" too.
void ExpectNoGap()
{
    const Item& first = TestLevel::ItemOf("First");
    const Item& next = TestLevel::ItemOf("Next");
    int shared = 0;
    for (const Vector3& vertex : next.roadGenerator->mesh->vertices) {
        // In its own space a piece starts at exactly z = 0, so this picks out its first
        // cross-section.
        if (vertex.z != 0)
            continue;
        // The vertices of "First" are used without a conversion, which holds because that piece
        // lies at the origin.
        const Vector3 place = next.Object().transform.WorldPose() * vertex;
        ASSERT_TRUE(std::ranges::any_of(first.roadGenerator->mesh->vertices,
                                        [&](Vector3 own) { return Near(own, place, 1e-3f); }));
        ++shared;
    }
    // Without a vertex at z = 0 the loop would pass without comparing anything. Two is what a
    // strip has across its start.
    EXPECT_GE(shared, 2);
    // A "Next" left lying on top of "First" would share its vertices as well. Pieces are 4 long by
    // default, so it must have moved about that far.
    EXPECT_GT(glm::length(next.Object().transform.Position()), 3.9f);
}

TEST_F(Roads, EachKindHasItsCountsAndBounds)
{
    // A corner 22.5 degrees off an axis reaches 0.06 * 0.924 = 0.0554 along it, so the rails end
    // at x = 0.4354 and not at 0.44.
    const float railReach = 0.06f * std::cos(22.5f * DegreesToRadians);
    const std::string_view open =
        R"("size": 2, "concave": 0.2, "corner": {"l0": false, "l1": false, "l2": false, "l3": false})";
    // There is one triangle count for each submesh. A plain road has 6, 4 and 6: its single
    // segment gives 2, 4 and 6, and the two caps add 4 to the first. Two segments without caps
    // therefore give 4, 8 and 12.
    const struct {
        Piece piece;
        std::size_t vertices;
        std::vector<std::size_t> triangles;
        Bounds bounds;
    } cases[] = {
        {Road, 32, {6, 4, 6}, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 4}}},
        {Road.With(R"("createCap": false, "concave": 0.005, "segments": 2, "endWidth": 3)"),
         36,
         {4, 8, 12},
         {{-1.5f, -0.5f, 0}, {1.5f, 0.5f, 4}}},
        {HollowRoad, 48, {18, 4, 6}, {{-1, -0.5f, 0}, {1, 0.5f, 4}}},
        {Tile, 228, {18, 32, 10}, {Vector3(-0.5f), Vector3(0.5f)}},
        {Tile.With(open), 228, {78, 0, 2}, {{-1, -0.5f, -1}, {1, 0.5f, 1}}},
        {Board.With(R"("endWidth": 2)"), 24, {12}, {{-0.5f, -0.05f, 0}, {0.5f, 0.05f, 4}}},
        {Rail, 68, {64}, {{-0.38f - railReach, -railReach, 0}, {0.38f + railReach, railReach, 4}}},
        {Rail.With(R"("offsets": [])"), 0, {0}, {}},
        {Tube, 144, {132}, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 4}}},
        {HalfPipe.With(R"("endRadius": 1, "createCap": false)"), 76, {68}, {{-1, -1, 0}, {1, 0, 4}}},
        {Strip, 4, {2}, {{-0.5f, 0, 0}, {0.5f, 0, 4}}},
    };
    for (const auto& [piece, vertices, triangles, bounds] : cases) {
        SCOPED_TRACE(piece.algorithm + piece.members);
        Build(piece);
        const Mesh& mesh = MeshOf("First");
        EXPECT_EQ(mesh.vertices.size(), vertices);
        std::vector<std::size_t> counts;
        for (const std::vector<int>& indices : mesh.subMeshes)
            counts.push_back(indices.size() / 3);
        EXPECT_EQ(counts, triangles);
        EXPECT_TRUE(Near(mesh.ComputeBounds().min, bounds.min));
        EXPECT_TRUE(Near(mesh.ComputeBounds().max, bounds.max));
    }

    Build({"CustomScript", "customScript"});
    // Compared by address: this kind makes no mesh of its own and shows the shared default one.
    EXPECT_EQ(&MeshOf("First"), CustomMapAssetManager::Instance()->defaultMesh.get());
}

TEST_F(Roads, APieceEndsWhereItsBendAndRiseLead)
{
    Build(Road.With(R"("bend": [0, 90, 0], "height": 3, "offset": 1)"));
    const Pose end = level.Object("Next").transform.WorldPose();
    // The length of 4 is the straight distance to the end, not the length along the arc. It points
    // along half the bend, 45 degrees, which gives sqrt(8) in both x and z; the offset of 1 is
    // added to x and the height of 3 to y.
    EXPECT_TRUE(Near(end.position, {1 + std::sqrt(8.0f), 3, std::sqrt(8.0f)}));
    EXPECT_TRUE(Near(end.rotation * Axis::Forward, {1, 0, 0}));
}

TEST_F(Roads, FaceOutwardAndMeetTheNextPiece)
{
    for (const Piece& piece : {Road, HollowRoad, Board, Rail, Tube, HalfPipe, Strip}) {
        for (const std::string_view course : Courses) {
            SCOPED_TRACE(piece.algorithm + piece.With(course).members);
            // "Next" is built without the course, so its start has the plain profile that the end
            // of "First" must match.
            Build(piece.With(course), piece);
            ExpectNoGap();
            ExpectOutward(piece);
        }
    }
}

TEST_F(Roads, FollowAWayPath)
{
    // The path's scale is the width of a slab and the radius of a tube.
    const Piece wideTube = Tube.With(R"("radius": 1, "endRadius": 1)");
    for (const Piece& piece : {Road, Road.With(R"("concave": 0.2, "endConcave": 0.2)"), Board, Rail, wideTube, Strip}) {
        SCOPED_TRACE(piece.algorithm + piece.members);
        // "Next" gets no path, so its own width or radius has to equal the scale of 1 at the
        // path's last point. That is why the tube is widened to 1.
        Build(piece.With(R"("segments": 24)"), piece, WindingPath);
        EXPECT_TRUE(Near(level.PositionOf("Next"), {2, 1, 18}));
        ExpectNoGap();
        ExpectOutward(piece);
    }
    // A bad way path is logged and not thrown, so a path that was passed over would show up here.
    EXPECT_THAT(level.log.errors, testing::IsEmpty());
}

TEST_F(Roads, AWayPathOfOnePointIsLoggedAndPassedOver)
{
    level.Load(fmt::format(R"({{"name": "Short", {} }})", ItemText(Road, R"("wayPath": {"localTransforms": [{}]},)")));
    level.Build();
    EXPECT_EQ(level.log.errors.size(), 1u);
    // The object is found under its new name, and its mesh has the default length of 4, as if it
    // had been given no path.
    EXPECT_EQ(MeshOf("Error!!!!").ComputeBounds().max.z, 4);
}

TEST_F(Roads, ATileIsSolidWhateverItsEdgesAndPosts)
{
    Build(Tile.With(R"("size": 2, "concave": 0.2)"));
    auto& generator = static_cast<RoadGenerator&>(*level.ItemOf("First").roadGenerator);
    // Eight flags give 256 combinations, and bit i is flag i: 5 sets flags 0 and 2. Generate
    // remakes the mesh in place, so the level needn't be loaded again for each one.
    for (unsigned bits = 0; bits < 256; ++bits) {
        SCOPED_TRACE(bits);
        bool flags[8];
        for (unsigned i = 0; i < 8; ++i)
            flags[i] = bits >> i & 1;
        generator.data.roadCorner.corner.SetCorner(flags);
        generator.Generate();
        ExpectSolid(*generator.mesh);
    }
}

TEST_F(Roads, AnOpenEdgeOfATileHasTheProfileOfARoad)
{
    Build(Tile.With(R"("size": 2, "concave": 0.2, "corner": {"l0": false})"), HollowRoad);
    // A tile of size 2 is centred on its origin, so its open edge lies at z = 1. Moving the start
    // of the road forward by 1 must put each of its vertices onto one of the tile's.
    for (const Vector3& vertex : MeshOf("Next").vertices)
        if (vertex.z == 0)
            EXPECT_TRUE(std::ranges::any_of(MeshOf("First").vertices,
                                            [&](Vector3 own) { return Near(own, vertex + Axis::Forward); }));
}

TEST_F(Roads, OnlyRimsThatStandAboveTheFloorHaveTheTrim)
{
    const std::pair<Piece, bool> cases[] = {{Road, false},
                                            {HollowRoad, true},
                                            {Road.With(R"("concave": 0, "endConcave": 0.2)"), true},
                                            {Tile, false},
                                            {Tile.With(R"("concave": 0.2)"), true}};
    for (const auto& [piece, isTrimmed] : cases) {
        Build(piece);
        const RoadGenerator& generator = static_cast<RoadGenerator&>(*level.ItemOf("First").roadGenerator);
        // Material 1 belongs to the rim. A depth at one end is enough for the trim, as the case
        // with just "endConcave" shows.
        const std::string& rim = Require(generator.materials.at(1)).name;
        EXPECT_EQ(rim.ends_with("StoneFloorBorder"), isTrimmed) << piece.members << ": " << rim;
        EXPECT_EQ(rim.ends_with("StoneFloorEdge"), !isTrimmed) << piece.members << ": " << rim;
    }
}

TEST_F(Roads, APieceWithoutSegmentsFailsByName)
{
    // An authored piece is refused as it is read.
    for (const Piece& piece : {Road.With(R"("segments": 0)"), Strip.With(R"("segments": -1)"),
                               Rail.With(R"("rotationSegments": 0)"), Tube.With(R"("rotationSegments": 0)")})
        EXPECT_THAT([&] { level.Load(fmt::format(R"({{"name": "Stub", {} }})", ItemText(piece))); },
                    testing::ThrowsMessage<DataError>(HasSubstr("object 'Stub'")));
    // One that came another way, as a player's map does, when it is built.
    level.Load(fmt::format(R"({{"name": "Stub", {} }})", ItemText(Road)));
    // Set after loading, past the check made on reading, so that Build is the one that has to
    // refuse it.
    static_cast<RoadGenerator&>(*level.ItemOf("Stub").roadGenerator).data.road.segments = 0;
    EXPECT_THAT([&] { level.Build(); }, testing::ThrowsMessage<DataError>(HasSubstr("'Stub'")));
    EXPECT_THAT(level.above.texts.back(), HasSubstr("Error! (1/1) Stub"));
}

TEST_F(Roads, ACloneKeepsWhatTheSceneSetAndContinuesThePiece)
{
    const std::string item = ItemText(Road.With(R"("length": 6)"), R"("physicsObject": {"SMRSpeed": 3},)");
    level.Load(fmt::format(R"({{"name": "First", {} }})", item));
    Item& copy = static_cast<RoadGenerator&>(*level.ItemOf("First").roadGenerator).Clone();
    EXPECT_TRUE(Near(copy.GetTransform().Position(), {0, 0, 6}));
    // The copy stands at z = 6, and its exit is at 6 and not at 12: the exit is given in the
    // piece's own space.
    EXPECT_EQ(copy.roadGenerator->Exit()->position.z, 6);
    EXPECT_EQ(copy.physicsObject->SMRSpeed, 3);
}

TEST_F(Roads, ARingOfPiecesIsRefreshedOnce)
{
    const std::string item = ItemText(Road, R"("autoRefreshInEditor": true,)");
    level.Load(fmt::format(R"({{"name": "First", {0} }}, {{"name": "Next", {0} }})", item));
    auto& first = level.Object("First").Add<EditorSplineRefresh>();
    first.next = level.Object("Next").Add<EditorSplineRefresh>();
    // Closes the ring. A refresh that followed `next` without noticing where it had been would not
    // come to an end.
    first.next->next = first;
    // Changes the data without generating, so the length of 7 can reach the mesh only if the
    // refresh of the first piece is passed on to this one.
    static_cast<RoadGenerator&>(*level.ItemOf("Next").roadGenerator).data.road.length = 7;
    first.Refresh();
    EXPECT_EQ(MeshOf("Next").ComputeBounds().max.z, 7);
}

}  // namespace
}  // namespace Corvane::Tumbra2
