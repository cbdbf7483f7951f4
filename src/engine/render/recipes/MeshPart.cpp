/*
 * Turns a recipe, loaded by path or given as a document, into a finished mesh. Build makes one
 * shape through a table of builders and merges its placed copies; a group's builder calls Build
 * for its parts, so recipes nest to any depth. Every merge passes through one function that limits
 * the vertices and keeps sub-meshes apart. Tangents wait until the whole tree is built.
 */
#include "engine/render/recipes/MeshPart.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int MostSegments = 256;
constexpr int MostSubMeshes = 16;
constexpr std::size_t MostVertices = 1'000'000;

// Lets a bare array stand for a group with those parts. Anything else is left unread and answered
// with false.
bool ReadPartList(MeshPart& group, const Json& json)
{
    if (json.IsArray())
        group.parts = FromJson<std::vector<MeshPart>>(json);
    return json.IsArray();
}

/// Keeps each sub-mesh's number, unless `into` gathers them all in one.
void Merge(Mesh& mesh, const Mesh& added, const Matrix4& matrix = {}, std::optional<int> into = std::nullopt)
{
    // Tested before the append, so that nested repeats stop early: one part alone may ask for 256
    // * 256 = 65536 copies.
    if (mesh.vertices.size() + added.vertices.size() > MostVertices)
        throw DataError("a mesh cannot have more than {} vertices", MostVertices);
    // The old index lists are set aside so that, after the append, the mesh holds just the new
    // ones. Those are then joined to the list of the same number; one list merged with three gives
    // three.
    auto merged = std::exchange(mesh.subMeshes, {});
    mesh.Append(added, matrix, into);
    merged.resize(std::max(merged.size(), mesh.subMeshes.size()));
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i)
        merged[i].insert(merged[i].end(), mesh.subMeshes[i].begin(), mesh.subMeshes[i].end());
    mesh.subMeshes = std::move(merged);
}

// Starts from a copy, so the shared mesh that the recipe names stays as it was. The parts come
// back already placed.
Mesh Group(const MeshPart& group)
{
    Mesh mesh = group.mesh ? *group.mesh : Mesh();
    for (const MeshPart& part : group.parts)
        Merge(mesh, part.Build());
    return mesh;
}

/// Gives each triangle vertices of its own.
Mesh Faceted(const Mesh& smooth)
{
    Mesh mesh{.subMeshes = smooth.subMeshes};
    for (std::vector<int>& indices : mesh.subMeshes) {
        // Each index is rewritten to the vertex just copied for it, so the mesh ends with as many
        // vertices as indices. As no two triangles share one, the new normals come out flat.
        for (int& index : indices) {
            mesh.vertices.push_back(smooth.vertices[index]);
            mesh.uvs.push_back(smooth.uvs[index]);
            if (!smooth.colors.empty())
                mesh.colors.push_back(smooth.colors[index]);
            index = static_cast<int>(mesh.vertices.size()) - 1;
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

Mesh BuildOne(const MeshPart& part)
{
    using namespace Shapes;
    // Indexed by `shape`, so the order has to be that of MeshPart::Form.
    constexpr Mesh (*Builders[])(const MeshPart&) = {Group, Box,   Plane,     Sphere, Cylinder,
                                                     Torus, Lathe, Extrusion, Pipe,   Rock};
    Mesh mesh = At(Builders, part.shape, "shape")(part);
    if (part.isFaceted)
        mesh = Faceted(mesh);
    for (Vector2& uv : mesh.uvs)
        uv *= part.uvScale;
    // Vertices that have a colour keep it and the rest start white, then all are multiplied. Tints
    // of nested groups therefore combine: 0.5 within 0.5 gives 0.25. White is skipped and leaves a
    // mesh without colours as it is.
    if (part.color != Color::White) {
        mesh.colors.resize(mesh.vertices.size(), Color::White);
        for (Color& color : mesh.colors)
            color = color * part.color;
    }
    return mesh;
}

void CheckRange(std::string_view field, int value, int least, int most)
{
    if (value < least || value > most)
        throw DataError("{} must be {} to {}", field, least, most);
}

std::shared_ptr<Mesh> Finish(const MeshPart& recipe)
{
    auto mesh = std::make_shared<Mesh>(recipe.Build());
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace

void MeshPart::Describe(Contract<MeshPart>& contract)
{
    contract.Member("shape", &MeshPart::shape)
        .Member("size", &MeshPart::size)
        .Member("radius", &MeshPart::radius)
        .Member("topRadius", &MeshPart::topRadius)
        .Member("height", &MeshPart::height)
        .Member("thickness", &MeshPart::thickness)
        .Member("bevel", &MeshPart::bevel)
        .Member("arc", &MeshPart::arc)
        .Member("segments", &MeshPart::segments)
        .Member("points", &MeshPart::points)
        .Member("roughness", &MeshPart::roughness)
        .Member("seed", &MeshPart::seed)
        .Member("parts", &MeshPart::parts)
        .Member("mesh", &MeshPart::mesh)
        .Member("isFaceted", &MeshPart::isFaceted)
        .Member("isUvFitted", &MeshPart::isUvFitted)
        .Member("uvScale", &MeshPart::uvScale)
        .Member("color", &MeshPart::color)
        .Member("subMesh", &MeshPart::subMesh)
        .Member("position", &MeshPart::position)
        .Member("rotation", &MeshPart::rotation)
        .Member("scale", &MeshPart::scale)
        .Member("repeat", &MeshPart::repeat)
        .Member("step", &MeshPart::step)
        .Member("around", &MeshPart::around)
        .Shorthand<ReadPartList>();
}

Mesh MeshPart::Build() const
{
    // The checks come first because the shapes divide by `segments` and the loop below by
    // `around`. An unset sub-mesh is tested as 0 and passes.
    CheckRange("segments", segments, 1, MostSegments);
    CheckRange("repeat", repeat, 1, MostSegments);
    CheckRange("around", around, 1, MostSegments);
    CheckRange("subMesh", subMesh.value_or(0), 0, MostSubMeshes - 1);

    // Built once; the copies differ in their matrix alone.
    const Mesh one = BuildOne(*this);
    Mesh all;
    for (int spoke = 0; spoke < around; ++spoke) {
        const Quaternion turn = AngleAxis(360.0f * spoke / around, Axis::Up);
        for (int i = 0; i < repeat; ++i)
            Merge(all, one, ComposeMatrix(turn * (position + step * float(i)), turn * rotation, scale), subMesh);
    }
    return all;
}

std::shared_ptr<Mesh> Mesh::LoadResource(const std::string& path)
{
    const auto recipe = Resources::LoadRecord<MeshPart>(path);
    // Errors in building gain the name of the resource here. Those from loading the record arise
    // before the try and pass unchanged.
    try {
        std::shared_ptr<Mesh> mesh = Finish(*recipe);
        mesh->name = path;
        return mesh;
    } catch (const Error& error) {
        throw DataError("{}.json: {}", path, error.what());
    }
}

std::shared_ptr<Mesh> Mesh::FromDocument(const Json& recipe)
{
    return Finish(FromJson<MeshPart>(recipe));
}

}  // namespace Corvane::Engine
