#pragma once

#include "engine/dynamics/simulation/Body.h"

namespace Corvane::Engine {

/// A face, edge or corner that a sphere touches, is about to hit, or is close to. In world space.
struct SphereContact {
    Body* other = nullptr;
    Vector3 point;   ///< On the other body.
    Vector3 normal;  ///< Toward the sphere, as it will be at the hit.
    Triangle face;   ///< For a convex body, just the point.
    bool isFace = false;
    float clearance = 0;           ///< From the sphere to the feature, now.
    float gap = 0;                 ///< From the sphere to the plane through `point`.
    float closingSpeed = 0;        ///< Along the normal.
    std::optional<float> hitTime;  ///< As a share of the step; 0 when they touch.
    bool isImpact = false;         ///< The sphere is to bounce off it in this step.
};

/// Adds the features of `other` that the sphere meets on its way through this step.
void SweepSphere(const Body& sphere, Body& other, std::vector<SphereContact>& contacts);

/// Keeps what the sphere really rests on or runs into. The edges between and within the pieces of a road lie in the
/// plane of a nearer contact, and would kick the sphere upward; so contacts are judged across all bodies at once.
void DropSeams(std::vector<SphereContact>& contacts, const Body& sphere);

}  // namespace Corvane::Engine
