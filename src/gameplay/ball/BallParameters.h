#pragma once

#include "framework/BallType.h"

namespace Corvane::Tumbra2 {

struct PlayerBallData;

/// How a ball handles, in the units in which it is tuned.
struct BallParameters {
    float mass = 1;
    float linearDrag = 0.5f;
    float angularDrag = 0.05f;
    float gravityFactor = 1;
    float moveForce = 10;
    float torqueForce = 10;

    static BallParameters PlayerBallDataToParameters(const PlayerBallData& data);
    void ApplyParameters(PlayerBallData& data) const;

    static void Describe(Contract<BallParameters>& contract);
};

/// A tuning file.
struct BallParametersJson {
    BallParameters woodenBall, stoneBall, paperBall, iceBall, steelBall, rubberBall, balloonBall, stickyBall,
        spongeBall;

    const BallParameters& GetParametersByBallType(BallType ballType) const;

    static void Describe(Contract<BallParametersJson>& contract);
};

/// Describes the nine members, one for each built-in kind, that a record has by these names.
template <class T>
Contract<T>& DescribeNineBalls(Contract<T>& contract)
{
    return contract.Member("woodenBall", &T::woodenBall)
        .Member("stoneBall", &T::stoneBall)
        .Member("paperBall", &T::paperBall)
        .Member("iceBall", &T::iceBall)
        .Member("steelBall", &T::steelBall)
        .Member("rubberBall", &T::rubberBall)
        .Member("balloonBall", &T::balloonBall)
        .Member("stickyBall", &T::stickyBall)
        .Member("spongeBall", &T::spongeBall);
}

/// Those members, in the order of `BallType`.
template <class T>
auto NineBalls(const T& all)
{
    return std::array{&all.woodenBall, &all.stoneBall,   &all.paperBall,  &all.iceBall,   &all.steelBall,
                      &all.rubberBall, &all.balloonBall, &all.stickyBall, &all.spongeBall};
}

}  // namespace Corvane::Tumbra2
