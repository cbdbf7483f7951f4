#pragma once

#include "app/GameOptions.h"
#include "engine/scene/Stage.h"

namespace Corvane::Tumbra2 {

/// The whole game, put together and in its first scene. It has no clock of its own.
class Game final : public Mortal {
public:
    explicit Game(const GameOptions& options);
    ~Game() override;

    /// Before anything is opened: throws `OptionError` for an option that the content cannot follow, and `DataError`
    /// for a list of levels that cannot be read.
    static void CheckOptions(const GameOptions& options);

    void RunFrame(double seconds);

private:
    struct Services;

    Host _host;
    Stage _stage;
    std::unique_ptr<Services> _services;
};

}  // namespace Corvane::Tumbra2
