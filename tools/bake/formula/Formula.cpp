/*
 * Turns the text of a formula into a tree by recursive descent, straight from the characters.
 * `Binary` goes through the operator ranks to `Unary`, and that to `Primary`, from where brackets
 * and arguments lead back to `Binary`. Each step takes what it understands off the front of
 * `_rest`, so what is left there marks the place of a mistake.
 */
#include "bake/formula/Formula.h"

#include "engine/core/Color.h"

#include <cctype>
#include <charconv>

namespace Corvane::Bake {

namespace {

/// From the loosest binding to the tightest.
constexpr std::string_view OperatorRanks[] = {"<>", "+-", "*/%"};

Formula Literal(Value value)
{
    return {.literal = std::move(value)};
}

Formula TextLiteral(std::string_view text)
{
    // A value without channels counts as a text, and a new formula is a literal already.
    Formula formula;
    formula.literal.text = text;
    return formula;
}

template <class... Arguments>
Formula CallOf(char symbol, Arguments... arguments)
{
    Formula call{.kind = Formula::Kind::Call, .name = {symbol}};
    (call.arguments.push_back(std::move(arguments)), ...);
    return call;
}

class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    Formula Whole()
    {
        Formula formula = Binary();
        // Without this, "1 2" would parse as 1 and the rest would be dropped.
        if (Peek() != '\0')
            Fail("an operator");
        return formula;
    }

private:
    Formula Binary(std::size_t rank = 0)
    {
        if (rank == std::size(OperatorRanks))
            return Unary();
        Formula left = Binary(rank + 1);
        // Joins from the left: 8-3-2 becomes (8-3)-2 = 3, as the right side only takes operators
        // of tighter ranks. At the end of the text `Peek` gives '\0', which is in no rank, so the
        // loop stops.
        for (char symbol; OperatorRanks[rank].find(symbol = Peek()) != std::string_view::npos;) {
            Accept(symbol);
            left = CallOf(symbol, std::move(left), Binary(rank + 1));
        }
        return left;
    }

    Formula Unary()
    {
        // A minus takes in a power but not a product: -2^2 is 0-(2^2) = -4, while -a*b is (0-a)*b.
        // The exponent is read by `Unary` again, so 2^-1 is allowed and 2^3^2 is 2^9 = 512.
        if (Accept('-'))
            return CallOf('-', Literal(0.f), Unary());
        Formula base = Primary();
        while (Accept('.'))
            base = CallOf('.', std::move(base), TextLiteral(Word()));
        return Accept('^') ? CallOf('^', std::move(base), Unary()) : base;
    }

    Formula Primary()
    {
        if (Accept('(')) {
            Formula inner = Binary();
            Expect(')');
            return inner;
        }
        if (Accept('['))
            return WithArguments(CallOf('['), ']');
        if (Accept('\''))
            return Quoted();
        if (Accept('#'))
            return Colour();
        // Whatever starts with a letter is a name, even `inf` and `nan`, which `from_chars` would
        // read as numbers.
        if (!std::isalpha(static_cast<unsigned char>(Peek())))
            return Number();
        const std::string name(Word());
        if (Accept('('))
            return WithArguments({.kind = Formula::Kind::Call, .name = name}, ')');
        return {.kind = Formula::Kind::Name, .name = name};
    }

    Formula WithArguments(Formula call, char closing)
    {
        // At least one argument is needed: for f() and [] the first `Binary` ends in `Number`,
        // which fails at the closing bracket.
        do
            call.arguments.push_back(Binary());
        while (Accept(','));
        Expect(closing);
        return call;
    }

    Formula Quoted()
    {
        // With no closing quote this takes all the rest, and `Expect` then fails at the end.
        // Blanks inside the quotes are kept.
        const std::string_view text = Take(std::min(_rest.find('\''), _rest.size()));
        Expect('\'');
        return TextLiteral(text);
    }

    Formula Colour()
    {
        const auto colour = Engine::Color::Parse(fmt::format("#{}", Word()));
        if (!colour)
            Fail("a colour as #rrggbb");
        return Literal(std::vector<Channel>{colour->r, colour->g, colour->b});
    }

    Formula Number()
    {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // A number beyond the range of a float, such as 1e99, fails here too.
        if (error != std::errc())
            Fail("a value");
        Take(end - _rest.data());
        return Literal(number);
    }

    std::string_view Word()
    {
        return Take(std::find_if_not(_rest.begin(), _rest.end(), [](unsigned char c) { return std::isalnum(c); }) -
                    _rest.begin());
    }

    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    char Peek()
    {
        // Skips spaces only; a tab or a line break counts as a symbol.
        Take(std::min(_rest.find_first_not_of(' '), _rest.size()));
        return _rest.empty() ? '\0' : _rest.front();
    }

    bool Accept(char symbol) { return Peek() == symbol && !Take(1).empty(); }

    void Expect(char symbol)
    {
        if (!Accept(symbol))
            Fail(std::string{symbol});
    }

    [[noreturn]] void Fail(std::string_view wanted) const
    {
        if (_rest.empty())
            throw DataError("expected {} at the end", wanted);
        throw DataError("expected {} before \"{}\"", wanted, _rest.substr(0, 24));
    }

    // A view of the caller's text, which must last until `Whole` returns. The finished formula
    // holds copies.
    std::string_view _rest;
};

}  // namespace

Formula Formula::Parse(std::string_view text)
{
    return Parser(text).Whole();
}

}  // namespace Corvane::Bake
