/*
 * Splits marked-up text into plain bytes and spans of one style. Parse walks the markup and offers
 * whatever stands between brackets to OpenTags, which keeps the open bold, colour, size and ruby
 * state. A tag it accepts is dropped and ends the current span; one it refuses is copied as
 * ordinary text. Literal skips all this and makes a single span.
 */
#include "engine/widgets/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Corvane::Engine {
namespace {

constexpr float LargestSize = 1000;

std::optional<Color> ParseColor(std::string_view text)
{
    constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", Color::White},    {"black", Color::Black},     {"grey", {0.6f, 0.6f, 0.6f}},
        {"red", {1, 0.2f, 0.2f}},   {"orange", {1, 0.6f, 0.1f}}, {"yellow", {1, 0.92f, 0.1f}},
        {"green", {0.3f, 1, 0.3f}}, {"cyan", {0.2f, 1, 1}},      {"blue", {0.3f, 0.5f, 1}}};
    for (const auto& [name, color] : Named)
        if (name == text)
            return color;
    // The names above are matched exactly, with lower-case letters; other text is left to the
    // general parser.
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text, float baseSize)
{
    // A percentage is of the label's base size, not of the enclosing tag: with a base of 36, 50%
    // is 18 even inside a size of 60.
    const bool isPercent = text.ends_with('%');
    const char* const last = text.data() + text.size() - (isPercent ? 1 : 0);
    float number = 0;
    // The number must use up the whole value, so "12px" is refused. An empty value passes the
    // pointer test, but its number is still 0 and fails the second.
    if (std::from_chars(text.data(), last, number).ptr != last || !(number > 0))
        return std::nullopt;
    return std::min(isPercent ? baseSize * number / 100 : number, LargestSize);
}

/// The tags that are open. Each kind nests on its own, so they may be closed in any order.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : _base(base) {}

    /// `tag` is what stands between the brackets. False when it is no tag.
    bool Apply(std::string_view tag)
    {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);

        // The depth stops at 0, so a stray closing tag does not cancel a later opening one.
        if (tag == "b" || tag == "/b")
            _boldDepth = std::max(0, _boldDepth + (tag == "b" ? 1 : -1));
        else if (name == "ruby" || tag == "/ruby")
            _ruby = value;
        else if (name == "color")
            return Push(_colors, ParseColor(value));
        else if (name == "size")
            return Push(_sizes, ParseSize(value, _base.size));
        else
            return (tag == "/color" && Pop(_colors)) || (tag == "/size" && Pop(_sizes));
        return true;
    }

    TextStyle Style() const
    {
        // The innermost open size and colour win. Tags can add bold but cannot take it from a base
        // style that has it.
        return {_sizes.empty() ? _base.size : _sizes.back(), _base.bold || _boldDepth > 0,
                _colors.empty() ? _base.color : _colors.back()};
    }

    /// A reading is set once, over the first span under it.
    std::string TakeRuby() { return std::exchange(_ruby, {}); }

private:
    static bool Push(auto& stack, const auto& value)
    {
        // A value that did not parse opens nothing, and the false result keeps its tag visible in
        // the text.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack)
    {
        if (!stack.empty())
            stack.pop_back();
        // A closing tag with nothing to close is still a tag and disappears from the text.
        return true;
    }

    TextStyle _base;
    int _boldDepth = 0;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::string _ruby;
};

}  // namespace

// "Hi <b>you</b>" gives the plain text "Hi you" with spans from 0 to 3 and from 3 to 6.
RichText RichText::Parse(std::string_view markup, const TextStyle& style)
{
    RichText text;
    OpenTags tags(style);
    bool isSpanOpen = false;
    for (std::size_t at = 0; at < markup.size(); ++at) {
        // The search stops at another opening bracket as well, so in "1 < 2 <b>" the first one
        // stays text and the tag is still found.
        const std::size_t close = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : std::string_view::npos;
        if (close != std::string_view::npos && markup[close] == '>' &&
            tags.Apply(markup.substr(at + 1, close - at - 1))) {
            at = close;
            isSpanOpen = false;
            continue;
        }
        // A span opens with its first character, so tags in a row leave no empty spans, and a
        // waiting reading goes to the first text after it.
        if (!std::exchange(isSpanOpen, true))
            text.spans.push_back({text.plain.size(), 0, tags.Style(), tags.TakeRuby()});
        text.plain += markup[at];
        text.spans.back().end = text.plain.size();
    }
    return text;
}

RichText RichText::Literal(std::string_view text, const TextStyle& style)
{
    return {std::string(text), {{0, text.size(), style}}};
}

}  // namespace Corvane::Engine
