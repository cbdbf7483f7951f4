#pragma once

#include "engine/render/resources/Mesh.h"

namespace Corvane::Engine {

/// One line of a mesh recipe. Shapes are centred on the origin and stand along y.
struct MeshPart {
    enum class Form { Group, Box, Plane, Sphere, Cylinder, Torus, Lathe, Extrusion, Pipe, Rock };

    Form shape = Form::Group;
    Vector3 size{1};
    float radius = 0.5f;
    std::optional<float> topRadius;
    float height = 1;
    float thickness = 0.1f;
    float bevel = 0;
    float arc = 360;
    int segments = 16;
    std::vector<Vector3> points;
    float roughness = 0.5f;
    int seed = 0;
    std::vector<MeshPart> parts;
    std::shared_ptr<Mesh> mesh;

    bool isFaceted = false;
    bool isUvFitted = false;  ///< Each face spans 0..1; otherwise a unit of texture is a metre.
    Vector2 uvScale{1};
    Color color = Color::White;
    std::optional<int> subMesh;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    int repeat = 1;
    Vector3 step;
    int around = 1;

    static void Describe(Contract<MeshPart>& contract);
    friend void Describe(EnumContract<Form>& contract)
    {
        contract.Values({"Group", "Box", "Plane", "Sphere", "Cylinder", "Torus", "Lathe", "Extrusion", "Pipe", "Rock"});
    }

    Mesh Build() const;
};

/// Each gives one sub-mesh, with normals and texture coordinates.
namespace Shapes {
Mesh Box(const MeshPart& part);
Mesh Plane(const MeshPart& part);
Mesh Extrusion(const MeshPart& part);
Mesh Sphere(const MeshPart& part);
Mesh Cylinder(const MeshPart& part);
Mesh Torus(const MeshPart& part);
Mesh Lathe(const MeshPart& part);
Mesh Pipe(const MeshPart& part);
Mesh Rock(const MeshPart& part);
}  // namespace Shapes

}  // namespace Corvane::Engine
