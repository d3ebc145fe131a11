#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>

namespace Engine {

class Node;

struct PhysicsMaterial {
    float density = 1, restitution = 0, friction = 0;
};

// Everything is in points and seconds, and may be changed at any time, in a contact's callback too.
class PhysicsBody : public RefCounted {
public:
    static Ref<PhysicsBody> circle(float radius, PhysicsMaterial material);
    static Ref<PhysicsBody> box(Size size, PhysicsMaterial material);

    // Two bodies collide when each one's category is in the other's collision mask, and report their
    // contact when each one's category is in the other's contact mask, colliding or not.
    uint32_t category = ~0u, collisionMask = ~0u, contactMask = 0;
    bool dynamic = true;
    float mass = 0; // 0: from the density
    Vec2 velocity;
    float velocityLimit = INFINITY; // applied after each step

    Node* getNode() const { return node_; }

private:
    friend class Node;
    friend class PhysicsWorld;

    Node* node_ = nullptr;
    float radius_ = 0; // 0 for a box
    Size size_;
    PhysicsMaterial material_;
};

struct PhysicsContact {
    PhysicsBody& a;
    PhysicsBody& b;

    // Whichever of the two has this category, or null.
    PhysicsBody* withCategory(uint32_t category) const {
        return a.category == category ? &a : b.category == category ? &b : nullptr;
    }
};

// Before each fixed step a body takes its pose from its node; after it a dynamic body writes its pose back.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Vec2 gravity;
    float speed = 1;
    // False lets the two pass through each other for as long as they touch.
    std::function<bool(PhysicsContact&)> onContactBegin;
    // After every step in which the two have pushed each other.
    std::function<void(PhysicsContact&)> onContactPostSolve;

    // A body stays for as long as it is attached to a node of the running scene.
    void add(PhysicsBody& body);
    void advance(double seconds);

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation_; // made for the first body
    double unspent_ = 0;
};

} // namespace Engine
