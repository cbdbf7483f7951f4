/*
 * Gives values their checked access and their operators. The checks build on each other: `List`
 * uses `Number`, that uses `Single`, and that the index operator, which is where a text is turned
 * away. Arithmetic goes through `Zip`, except that `+` and `*` treat a text on the left in their
 * own way.
 */
#include "bake/formula/Value.h"

#include <functional>

namespace Corvane::Bake {

Channel Channel::Filled(std::size_t size, float number)
{
    return Generate(size, [=](std::size_t) { return number; });
}

Channel Channel::Spread(std::size_t size) const
{
    // A channel that fits already is shared, not copied; beyond that only a constant can be
    // widened.
    if (_size == size)
        return *this;
    if (!IsConstant())
        throw DataError("two signals differ in length");
    return Filled(size, _numbers[0]);
}

const Channel& Value::operator[](std::size_t index) const
{
    if (IsText())
        throw DataError("a text stands where numbers belong");
    // Comes before the range check, so that a single channel can be paired with any channel of a
    // wider value.
    if (Count() == 1)
        return channels[0];
    if (index >= Count())
        throw DataError("a value of {} channels has no channel {}", Count(), index + 1);
    return channels[index];
}

const Channel& Value::Single() const
{
    if (Count() > 1)
        throw DataError("one channel is wanted, not {}", Count());
    return (*this)[0];
}

float Value::Number() const
{
    if (!Single().IsConstant())
        throw DataError("a constant is wanted");
    return Single()[0];
}

std::vector<float> Value::List() const
{
    std::vector<float> numbers;
    // Runs at least once, so that a text throws in the index operator instead of giving an empty
    // list.
    for (std::size_t index = 0; index < std::max<std::size_t>(Count(), 1); ++index)
        numbers.push_back(Value((*this)[index]).Number());
    return numbers;
}

const std::string& Value::Text() const
{
    if (!IsText())
        throw DataError("a text in single quotes is wanted");
    return text;
}

Value operator+(const Value& left, const Value& right)
{
    // The left side decides: 'a' + 'b' is "a b", and mixing a text with numbers throws either way
    // round.
    if (!left.IsText())
        return Zip(left, right, std::plus<float>());
    Value joined;
    joined.text = left.text + ' ' + right.Text();
    return joined;
}

Value operator-(const Value& left, const Value& right)
{
    return Zip(left, right, std::minus<float>());
}

Value operator*(const Value& left, const Value& right)
{
    if (!left.IsText())
        return Zip(left, right, std::multiplies<float>());
    Value repeated;
    // Each round adds a space and the text, so 'ab' * 2 is " ab ab". A count of 2.5 makes three
    // rounds, and one of zero or less makes none.
    for (int count = 0; count < right.Number(); ++count)
        repeated = repeated + left;
    return repeated;
}

Value operator/(const Value& left, const Value& right)
{
    return Zip(left, right, std::divides<float>());
}

}  // namespace Corvane::Bake
