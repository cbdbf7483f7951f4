/*
 * Hashes lattice cells into values and blends them into smooth noise in space, summed over
 * octaves. No state is kept, so equal arguments give equal results.
 */
#include "engine/render/recipes/Noise.h"

namespace Corvane::Engine {
namespace {

float ValueNoise(Vector3 point, std::uint32_t seed)
{
    // Rounded down before the cast, so -0.3 falls in cell -1 and not in 0; the unsigned
    // wrap-around is harmless to the hash.
    const glm::uvec3 cell(glm::ivec3(glm::floor(point)));
    const Vector3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (unsigned corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 is (1, 0, 1).
        const glm::uvec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vector3 weight = glm::mix(1.0f - blend, blend, Vector3(offset));
        sum += LatticeValue(cell + offset, seed) * weight.x * weight.y * weight.z;
    }
    return sum;
}

}  // namespace

float LatticeValue(glm::uvec3 cell, std::uint32_t seed)
{
    std::uint32_t hash = cell.x * 0x8da6b343u + cell.y * 0xd8163841u + cell.z * 0xcb1ab31fu + seed * 0x9e3779b9u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The upper 24 bits over 2^23 give 0 to just under 2.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

float FractalNoise(Vector3 point, int seed, int octaves)
{
    float sum = 0;
    float height = 0.5f;
    for (int octave = 0; octave < octaves; ++octave, height /= 2) {
        // Seeds are 16 apart, so neighbouring ones share no lattice for up to 16 octaves.
        sum += ValueNoise(point, static_cast<std::uint32_t>(seed) * 16 + octave) * height;
        // Turned as well as scaled, so that the lattices do not line up.
        point = Vector3(1.6f * point.x - 1.2f * point.z, 2 * point.y, 1.2f * point.x + 1.6f * point.z);
    }
    return sum;
}

}  // namespace Corvane::Engine
