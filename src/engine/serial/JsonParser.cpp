// Alone in its file because the library is slow to compile.
#include "engine/serial/Json.h"

#include <nlohmann/json.hpp>

namespace Corvane::Engine {
namespace {

constexpr std::size_t DeepestNesting = 128;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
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

    bool key(std::string& key) override
    {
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

    std::vector<Json*> _open;
    std::string _key;
};

}  // namespace

Json Json::Parse(std::string_view text)
{
    Builder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

}  // namespace Corvane::Engine
