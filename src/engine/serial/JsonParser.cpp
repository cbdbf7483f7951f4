// Alone in its file because the library is slow to compile.
#include "engine/serial/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Corvane::Engine {
namespace {

constexpr std::size_t DeepestNesting = 128;

struct Place {
    int line = 1;
    int column = 1;
};

/// Where the key of that index, counted from 0 in the order of the text, begins. The parser tells no place with a
/// key, so the text is walked again, past strings and comments, to a string that a colon follows.
Place PlaceOfKey(std::string_view text, std::size_t index)
{
    Place place;
    std::size_t lineStart = 0;
    const auto skip = [&](std::size_t& at) {  // Past white space and comments.
        for (;;) {
            if (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
                if (text[at] == '\n') {
                    ++place.line;
                    lineStart = at + 1;
                }
                ++at;
            } else if (text.substr(at, 2) == "//") {
                at = std::min(text.find('\n', at), text.size());
            } else if (text.substr(at, 2) == "/*") {
                const std::size_t end = std::min(text.find("*/", at + 2), text.size());
                for (; at < end; ++at)
                    if (text[at] == '\n') {
                        ++place.line;
                        lineStart = at + 1;
                    }
                at = std::min(end + 2, text.size());
            } else {
                return;
            }
        }
    };
    for (std::size_t at = 0; skip(at), at < text.size();) {
        if (text[at] != '"') {
            ++at;
            continue;
        }
        const Place start{place.line, static_cast<int>(at - lineStart) + 1};
        for (++at; at < text.size() && text[at] != '"'; ++at)
            at += text[at] == '\\' ? 1 : 0;
        at = std::min(at + 1, text.size());  // A backslash or a string left open at the end reads no further.
        skip(at);
        if (at < text.size() && text[at] == ':' && index-- == 0)
            return start;
    }
    return place;
}

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(std::string_view text) : _text(text) {}

    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override
    {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }

    /// Of a key written twice in one object, the last would win without a word.
    bool key(std::string& key) override
    {
        if (_open.back()->AsObject().Contains(key)) {
            const auto [line, column] = PlaceOfKey(_text, _keys);
            throw DataError("line {}, column {}: the key '{}' is written twice in one object", line, column, key);
        }
        ++_keys;
        _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string message = error.what();
        throw DataError(message.substr(message.find("] ") + 2));  // Without the library's error number.
    }

private:
    Json& NextPlace()
    {
        if (_open.empty())
            return root;
        return _open.back()->IsArray() ? _open.back()->EditArray().emplace_back() : (*_open.back())[_key];
    }

    bool Put(Json value)
    {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        if (_open.size() == DeepestNesting)
            throw DataError("nested too deeply");
        _open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    std::vector<Json*> _open;
    std::string _key;
    std::size_t _keys = 0;  ///< Read so far.
};

}  // namespace

Json Json::Parse(std::string_view text)
{
    Builder builder(text);
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

}  // namespace Corvane::Engine
