#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Bake {

using Engine::DataError;

/// One number for every pixel or sample, or a single number that holds for all of them.
/// Copies share their numbers, so only the maker of a channel may write to it.
class Channel {
public:
    Channel(float constant) : Channel(Blank(1)) { _numbers[0] = constant; }

    /// The numbers are not set.
    static Channel Blank(std::size_t size) { return Channel(std::make_shared_for_overwrite<float[]>(size), size); }
    static Channel Filled(std::size_t size, float number);

    /// `number(index)` is called in order.
    static Channel Generate(std::size_t size, auto number)
    {
        Channel made = Blank(size);
        float* numbers = made.Numbers().data();
        for (std::size_t index = 0; index < size; ++index)
            numbers[index] = number(index);
        return made;
    }

    std::size_t Size() const { return _size; }
    bool IsConstant() const { return _size == 1; }
    float operator[](std::size_t index) const { return _numbers[IsConstant() ? 0 : index]; }
    std::span<float> Numbers() const { return {_numbers.get(), _size}; }
    /// This channel with a number for each of `size` places.
    Channel Spread(std::size_t size) const;

private:
    Channel(std::shared_ptr<float[]> numbers, std::size_t size) : _numbers(std::move(numbers)), _size(size) {}

    std::shared_ptr<float[]> _numbers;
    std::size_t _size;
};

/// What a formula gives: channels (the x and y of a point, a colour, a stereo pair, a list), or a text.
struct Value {
    std::vector<Channel> channels;
    std::string text;

    Value() = default;
    Value(float number) : channels{Channel(number)} {}
    Value(Channel channel) : channels{std::move(channel)} {}
    Value(std::vector<Channel> list) : channels(std::move(list)) {}

    bool IsText() const { return channels.empty(); }
    std::size_t Count() const { return channels.size(); }
    /// A single channel stands for every index.
    const Channel& operator[](std::size_t index) const;

    // These throw when the value is something else.
    const Channel& Single() const;
    float Number() const;
    std::vector<float> List() const;
    const std::string& Text() const;
};

/// Makes each channel of the result from the same channel of `value`.
Value EachChannel(const Value& value, auto make)
{
    Value result;
    for (std::size_t index = 0; index < std::max<std::size_t>(value.Count(), 1); ++index)
        result.channels.push_back(make(value[index]));
    return result;
}

Value Map(const Value& value, auto function)
{
    return EachChannel(value, [&](const Channel& channel) {
        const float* x = channel.Numbers().data();
        return Channel::Generate(channel.Size(), [=](std::size_t i) { return function(x[i]); });
    });
}

Channel ZipChannels(const Channel& left, const Channel& right, auto function)
{
    const float* a = left.Numbers().data();
    const float* b = right.Numbers().data();
    if (left.IsConstant())
        return Channel::Generate(right.Size(), [=, x = *a](std::size_t i) { return function(x, b[i]); });
    if (right.IsConstant())
        return Channel::Generate(left.Size(), [=, y = *b](std::size_t i) { return function(a[i], y); });
    if (left.Size() != right.Size())
        throw DataError("two signals differ in length");
    return Channel::Generate(left.Size(), [=](std::size_t i) { return function(a[i], b[i]); });
}

Value Zip(const Value& left, const Value& right, auto function)
{
    Value result;
    for (std::size_t index = 0; index < std::max({left.Count(), right.Count(), std::size_t(1)}); ++index)
        result.channels.push_back(ZipChannels(left[index], right[index], function));
    return result;
}

Value operator+(const Value& left, const Value& right);
Value operator-(const Value& left, const Value& right);
Value operator*(const Value& left, const Value& right);
Value operator/(const Value& left, const Value& right);

}  // namespace Corvane::Bake
