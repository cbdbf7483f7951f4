#pragma once

#include <string>
#include <string_view>

namespace Corvane::Tumbra2::Drive {

/// What remains of a command's line. Each read takes its part away, and throws, naming `what`, when it is not there.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word(std::string_view what);
    int Count(std::string_view what);
    float Number(std::string_view what);
    /// Up to the end of the line, spaces included.
    std::string Rest(std::string_view what);

private:
    std::string_view _rest;
};

}  // namespace Corvane::Tumbra2::Drive
