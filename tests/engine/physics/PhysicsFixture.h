/*
 * Builds a small world with a physics service for each test and gives short ways to fill it. The
 * shape helpers go through object(), which names, places and layers an object before its collider
 * is added, and they return the component so that a test can change it further. Tests then call
 * steps() to run the simulation, and read the results from transforms or through physics.
 */
#pragma once
// A world with a physics system and helpers to put colliders and bodies in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/support/TestWorld.h"

namespace physics_test {

constexpr double kStep = 0.02;  // one frame of this length runs exactly one physics step

// A set makes the order of the hits irrelevant, but it also merges equal names, so a test that
// cares about duplicates must compare the sizes too.
inline std::set<std::string> namesOf(std::span<engine::Collider* const> hits) {
    std::set<std::string> names;
    for (const engine::Collider* c : hits) names.insert(c->object().name());
    return names;
}

class PhysicsFixture : public ::testing::Test, public engine::test::TestWorld {
protected:
    PhysicsFixture() { engine::registerPhysicsTypes(); }

    engine::Object& object(const std::string& name, const glm::vec3& position, int layer = engine::layer::Default) {
        engine::Object& o = objects().createObject(name);
        o.transform().setPosition(position);
        o.setLayer(layer);
        return o;
    }
    engine::BoxCollider& box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             int layer = engine::layer::Default) {
        engine::Object& o = object(name, position, layer);
        auto& c = o.addComponent<engine::BoxCollider>();
        c.size = size;
        return c;
    }
    engine::SphereCollider& sphere(const std::string& name, const glm::vec3& position, float radius,
                                   int layer = engine::layer::Default) {
        auto& c = object(name, position, layer).addComponent<engine::SphereCollider>();
        c.radius = radius;
        return c;
    }
    // The height includes both round caps: radius 0.5 and height 3 reach 1.5 from the centre, with
    // a straight part of 2.
    engine::CapsuleCollider& capsule(const std::string& name, const glm::vec3& position, float radius, float height,
                                     int layer = engine::layer::Default) {
        auto& c = object(name, position, layer).addComponent<engine::CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        return c;
    }
    // A 40 × 1 × 40 slab whose top is at y = 0.
    engine::BoxCollider& ground(int layer = engine::layer::Default) {
        return box("ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, layer);
    }
    // A fighter-like body: an upright capsule of radius 0.5 and height 2, rotation frozen.
    engine::RigidBody& capsuleBody(const std::string& name, const glm::vec3& position,
                                   int layer = engine::layer::Default) {
        engine::CapsuleCollider& c = capsule(name, position, 0.5f, 2.f, layer);
        auto& body = c.object().addComponent<engine::RigidBody>();
        body.freezeRotation = true;
        return body;
    }

    // Advances count · 0.02 seconds, so 50 steps are one second. Tests also use steps(1) to make
    // fresh colliders and changed fields count.
    void steps(int count) { runFrames(count, kStep); }

    // Initialised after the TestWorld base, whose services() it needs, and before the
    // constructor's body runs.
    engine::PhysicsWorld& physics = services().emplace<engine::PhysicsWorld>();
};

}  // namespace physics_test
