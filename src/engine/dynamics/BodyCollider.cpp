/*
 * Merges the friction and restitution of two touching surfaces into single values. The larger enum
 * value picks the rule, so the order of the surfaces does not matter.
 */
#include "engine/dynamics/BodyCollider.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

float Combine(CombineRule rule, float a, float b)
{
    switch (rule) {
    // A negative product counts as 0, which keeps the root from giving NaN.
    case CombineRule::GeometricMean: return std::sqrt(std::max(a * b, 0.0f));
    case CombineRule::Minimum: return std::min(a, b);
    case CombineRule::Maximum: return std::max(a, b);
    case CombineRule::ArithmeticMean: return (a + b) / 2;
    }
    throw OutOfRangeError("rule", rule);
}

}  // namespace

float CombinedFriction(const SurfaceMaterial& a, const SurfaceMaterial& b)
{
    // Friction 0.5 with GeometricMean against 0.8 with Maximum uses Maximum and gives 0.8.
    return Combine(std::max(a.frictionRule, b.frictionRule), a.friction, b.friction);
}

float CombinedRestitution(const SurfaceMaterial& a, const SurfaceMaterial& b)
{
    return Combine(std::max(a.restitutionRule, b.restitutionRule), a.restitution, b.restitution);
}

}  // namespace Corvane::Engine
