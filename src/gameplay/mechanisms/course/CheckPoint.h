#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// The start, a point to go on from after a death, or the goal.
/// The third material of its model shows by "_Progress" whether it is reached.
class CheckPoint final : public TriggerExecutor {
public:
    static inline Ref<CheckPoint> lastActivatedCheckpoint;

    bool isStartPoint = false;
    bool isDestination = false;

    CheckPoint() : TriggerExecutor({.enter = true}) {}

    bool IsReached() const { return _isActive; }
    void ActiveCheckPoint();
    /// Looks and sounds reached, without moving the rebirth point.
    void ActiveCheckpointRecord();

    static void Describe(Contract<CheckPoint>& contract);

private:
    void CheckParts() override;
    void OnCreate() override;
    void Start() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;

    void Initialize();
    void InitializeAllCheckPoint();
    void BecomeRebirthPoint();
    void Celebrate();
    void SetReached(bool isReached);
    Task<> ProgressControl(float targetProgress);

    bool _isActive = false;
    Ref<SceneObject> _particles;
};

}  // namespace Corvane::Tumbra2
