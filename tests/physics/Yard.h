/*
 * Gives the physics tests a running simulation and short ways to fill it. The constructor sets the
 * world up in a fixed order: physics is added, gravity is set, the simulation is started. Floors,
 * crates and balls go from a JSON record through PhysicsEntityCreator, while volumes are put
 * together directly from components. The helpers are static and work on the default world, so a
 * test without this fixture can use them too, as long as a level exists.
 */
#pragma once

#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "support/Near.h"
#include "support/PhysicsLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

/// A running simulation, and things to put in it. A test fails on an error that it leaves in the log.
struct Yard : testing::Test, PhysicsLevel {
    static constexpr float Gravity = 18;
    static constexpr int BallId = -1;

    Yard()
    {
        PhysicsManager::Instance()->AddPhysics();
        PhysicsManager::Instance()->SetGravity({0, -Gravity, 0});
        PhysicsManager::Instance()->StartPhysicsSimulation();
    }

    // A test that expects errors has to take them out of the log itself, for example with
    // std::exchange, or it fails here.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    static EntityManager& Entities() { return DefaultWorld::Entities(); }
    static Vector3 Position(Entity body) { return Entities().Get<LocalTransform>(body).position; }
    // Returns a reference into the component, so assigning to the result sets the body's velocity.
    static Vector3& Velocity(Entity body) { return Entities().Edit<BodyVelocity>(body).linear; }
    static void SwitchGravityOff() { PhysicsManager::Instance()->SetGravity({}); }

    /// A box, with these authored members laid over it.
    static PhysicsObjectData Record(std::string_view members = "")
    {
        // Both drags are zero here, so that a body keeps the speed it is given and the tests can
        // work out distances by hand.
        Json json =
            Json::Parse(R"({"colliderType": "Box", "rigidBodyParameters": {"linearDrag": 0, "angularDrag": 0}})");
        // The outer pairs of braces are literal ones for fmt and the inner pair takes the members.
        // An empty string thus becomes {}, which changes nothing.
        json.Merge(Json::Parse(fmt::format("{{{}}}", members)));
        return FromJson<PhysicsObjectData>(json);
    }

    static Entity Add(const PhysicsObjectData& data, const BodySource& source)
    {
        return PhysicsEntityCreator::CreateEntity(Entities(), data, source);
    }

    /// Its top is at height 0.
    static Entity AddFloor(std::string_view members = "", int id = 1)
    {
        return Add(Record(members), {.id = id, .pose = {{0, -0.5f, 0}}, .scale = {100, 1, 100}});
    }

    /// A cube of one metre, with eight voxels.
    static Entity AddCrate(Vector3 position, std::string_view members = "")
    {
        PhysicsObjectData data = Record(members);
        // Set after the members are laid over the record, so a body type or layer given in them
        // has no effect on a crate. AddBall works the same way, also for the collider.
        data.physicsBodyType = PhysicsBodyType::Rigid;
        data.collisionLayer = CollisionLayer::RigidBody;
        BodySource source{.id = 2, .pose = {position}};
        for (int i = 0; i < 8; ++i)
            source.voxels.push_back(Vector3(i % 2, i / 2 % 2, i / 4) * 0.5f - 0.25f);
        return Add(data, source);
    }

    /// Of radius 0.5.
    static Entity AddBall(Vector3 position, std::string_view members = "")
    {
        PhysicsObjectData data = Record(members);
        data.colliderType = ColliderType::Sphere;
        data.physicsBodyType = PhysicsBodyType::Rigid;
        data.collisionLayer = CollisionLayer::Player;
        const Entity ball = Add(data, {.id = BallId, .pose = {position}});
        // The tag marks the body as the player's ball. Tests may switch activated off afterwards.
        Entities().Set(ball, PlayerTag{.activated = true});
        return ball;
    }

    template <class Component>
    static Entity AddVolume(const Pose& pose, const BoxGeometry& box, Component component)
    {
        // The volume responds as a trigger, so bodies pass through it. The given component decides
        // what it does to them, and the box is measured in the frame of the pose and turns with
        // it.
        return Entities().Create(LocalTransform{pose.position, pose.rotation},
                                 BodyCollider{CollisionShape::Box(box), {}, {CollisionResponse::Trigger}},
                                 TriggerEvents{}, component);
    }
};

}  // namespace Corvane::Testing
