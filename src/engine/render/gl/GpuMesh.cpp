/*
 * Puts vertices and indices into OpenGL buffers and draws them as indexed triangles, either from a
 * mesh that is uploaded once or from a stream that is refilled for each drawing. Both record their
 * attributes in a vertex array through `DeclareBasics`, and a mesh adds normals and tangents. The
 * vertex array also remembers the index buffer, so a mesh is drawn by binding that one object.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// As in Shaders/Prelude.glsl.
enum Attribute { PositionSlot, UvSlot, ColorSlot, NormalSlot, TangentSlot };

// `basics` lies at offset 0, so the offsets that `DeclareBasics` takes from `StreamVertex` hold
// here too, and only the stride differs.
struct MeshVertex {
    StreamVertex basics;
    Vector3 normal;
    Vector4 tangent;
};

void Declare(Attribute slot, int floats, int stride, std::size_t offset)
{
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void DeclareBasics(const GlName& layout, const GlName& vertices, const GlName& indices, int stride)
{
    glBindVertexArray(layout);
    // Must come before the declarations, since each attribute remembers the buffer that is bound
    // here when it is declared.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    Declare(PositionSlot, 3, stride, offsetof(StreamVertex, position));
    Declare(UvSlot, 2, stride, offsetof(StreamVertex, uv));
    Declare(ColorSlot, 4, stride, offsetof(StreamVertex, color));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items, GLenum usage)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Takes the mesh by value because it evens out the attributes in its own copy: one uv and one
// colour per vertex, white where none was given.
std::vector<MeshVertex> Interleave(Mesh mesh)
{
    const std::size_t count = mesh.vertices.size();
    mesh.uvs.resize(count);
    mesh.colors.resize(count, Color::White);
    if (mesh.normals.size() != count || mesh.tangents.size() != count)
        mesh.RecalculateTangents();
    std::vector<MeshVertex> vertices;
    for (std::size_t i = 0; i < count; ++i)
        vertices.push_back({{mesh.vertices[i], mesh.uvs[i], mesh.colors[i]}, mesh.normals[i], mesh.tangents[i]});
    return vertices;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : _layout(GlName::NewVertexArray()), _vertices(GlName::NewBuffer()), _indices(GlName::NewBuffer()),
      _bounds(mesh.ComputeBounds())
{
    const std::vector<int> indices = mesh.AllIndices();
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(mesh.vertices); })) {
        Log::Error("The mesh '{}' names a vertex that it does not have", mesh.name);
        // `_starts` still holds just its 0 here, so `SubMeshCount` answers 0.
        return;
    }
    // Running totals: sub-meshes of 6 and 3 indices give 0, 6, 9. `AllIndices` has to join the
    // sub-meshes in this same order.
    for (const std::vector<int>& subMesh : mesh.subMeshes)
        _starts.push_back(_starts.back() + static_cast<int>(subMesh.size()));

    DeclareBasics(_layout, _vertices, _indices, sizeof(MeshVertex));
    Declare(NormalSlot, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Declare(TangentSlot, 4, sizeof(MeshVertex), offsetof(MeshVertex, tangent));
    Fill(GL_ARRAY_BUFFER, Interleave(mesh), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

int GpuMesh::Draw(int first, int end) const
{
    // With starts of 0, 6, 9, `Draw(1, 2)` takes 3 indices from byte 24 on and answers 1.
    const int count = _starts[end] - _starts[first];
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(_starts[first] * sizeof(int)));
    return count / 3;
}

TriangleStream::TriangleStream()
    : _layout(GlName::NewVertexArray()), _vertices(GlName::NewBuffer()), _indices(GlName::NewBuffer())
{
    DeclareBasics(_layout, _vertices, _indices, sizeof(StreamVertex));
}

void TriangleStream::AddIndices(std::span<const int> added)
{
    // With 4 vertices present, an added 0, 1, 2 becomes 4, 5, 6, so this must run before the new
    // vertices are pushed.
    for (const int index : added)
        indices.push_back(static_cast<int>(vertices.size()) + index);
}

void TriangleStream::DrawAndClear()
{
    glBindVertexArray(_layout);
    // Unlike the index buffer, this binding is not part of the vertex array, so the fill needs it
    // made by hand.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    vertices.clear();
    indices.clear();
}

}  // namespace Corvane::Engine
