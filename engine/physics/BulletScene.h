#pragma once
// The Bullet dynamics world and the parts it is made of (internal to engine/physics).
//
// Bullet pairs two collision objects for the solver only when the collision matrix lets their
// layers collide (proxy group = the layer's bit, proxy mask = the layer's matrix row), at least
// one of them is a dynamic body, neither is a trigger (triggers are found by their own pass
// after the step, at the final positions), and they do not belong to the same body.
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDiscreteDynamicsWorld& world() const { return *world_; }

private:
    struct PairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine::detail
