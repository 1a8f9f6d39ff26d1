#include "engine/physics/BulletScene.h"

#include "engine/physics/PhysicsSlots.h"

namespace engine::detail {

struct BulletScene::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        const BodySlot* owner = ownerOf(a);
        return owner == nullptr || owner != ownerOf(b);
    }
};

BulletScene::BulletScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(btVector3(0.f, -9.81f, 0.f));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Only bodies move by themselves; the physics world refreshes the boxes of the colliders
    // it moves, so Bullet need not recompute every static box each step.
    world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
    // The owner removes its objects first; anything left is not ours to delete.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

}  // namespace engine::detail
