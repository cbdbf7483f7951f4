#pragma once

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

/// Authored, and set, by the names "Master", "BGM", "UI", "2DSFX" and "3DSFX". All the others feed "Master".
enum class MixerGroup { Master, Music, Interface, FlatEffects, PositionalEffects };

void Describe(EnumContract<MixerGroup>& contract);

/// The volumes of the groups, in decibels. They begin at 0. An unknown name throws `KeyNotFoundError`.
namespace AudioMixer {

void SetDecibels(std::string_view group, float decibels);
float Decibels(std::string_view group);
/// The factor on a source of that group, the master volume included.
float Gain(MixerGroup group);
void Reset();

}  // namespace AudioMixer
}  // namespace Corvane::Engine
