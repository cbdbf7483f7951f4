/*
 * Holds one volume in decibels for each mixer group and converts it to a factor. GroupNames,
 * volumes and the MixerGroup enum are matched by position, so they must keep the same order and
 * length.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr std::array<std::string_view, 5> GroupNames = {"Master", "BGM", "UI", "2DSFX", "3DSFX"};

std::array<float, GroupNames.size()> volumes;

float& VolumeOf(std::string_view group)
{
    const auto found = std::ranges::find(GroupNames, group);
    if (found == GroupNames.end())
        throw KeyNotFoundError("The mixer has no group '{}'", group);
    return At(volumes, found - GroupNames.begin());
}

}  // namespace

void Describe(EnumContract<MixerGroup>& contract)
{
    for (const std::string_view name : GroupNames)
        contract.Values({name});
}

void AudioMixer::SetDecibels(std::string_view group, float decibels)
{
    VolumeOf(group) = decibels;
}

float AudioMixer::Decibels(std::string_view group)
{
    return VolumeOf(group);
}

float AudioMixer::Gain(MixerGroup group)
{
    // Master's volume is added for every group below, so taking it as its own here would count it
    // twice.
    const float own = group == MixerGroup::Master ? 0 : At(volumes, group, "group");
    // Adding decibels multiplies factors: Master at -6 and a group at -14 make -20, which is a
    // factor of 0.1.
    return std::pow(10.0f, (At(volumes, MixerGroup::Master) + own) / 20);
}

void AudioMixer::Reset()
{
    volumes = {};
}

}  // namespace Corvane::Engine
