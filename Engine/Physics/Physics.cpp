/*
 * Moves nodes by running their bodies through Box2D in fixed steps. advance() saves up time and
 * spends it in calls of Simulation::step(), which drops bodies that have left the scene, copies
 * each node's pose and velocity to its twin, lets Box2D step, and writes the change back to the
 * dynamic ones. Contact callbacks run in the middle of the Box2D step, so velocities are exchanged
 * around them as well as after the step.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Scene/Node.h"

#include <box2d/box2d.h>

#include <list>
#include <set>

namespace Engine {
namespace {

constexpr double STEP = 1.0 / 120;
// Box2D is tuned for things of about a metre, and moves nothing further than two in one step.
constexpr float POINTS_PER_METRE = 100;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / POINTS_PER_METRE, points.y / POINTS_PER_METRE};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * POINTS_PER_METRE;
}

// If a has category 1 and mask 2, b needs both category 2 and a mask with 1 in it; one direction
// alone is not enough.
bool collide(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.category & b.collisionMask) && (b.category & a.collisionMask);
}

bool report(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.category & b.contactMask) && (b.category & a.contactMask);
}

bool isInWorld(const PhysicsBody& body) {
    return body.getNode() && body.getNode()->isRunning();
}

} // namespace

Ref<PhysicsBody> PhysicsBody::circle(float radius, PhysicsMaterial material) {
    // A circle is a box of no size with a radius; makeTwin() tells the two apart by the radius.
    const auto body = box({}, material);
    body->radius_ = radius;
    return body;
}

Ref<PhysicsBody> PhysicsBody::box(Size size, PhysicsMaterial material) {
    const auto body = make<PhysicsBody>();
    body->size_ = size;
    body->material_ = material;
    return body;
}

// A PhysicsBody is plain data. Its twin in Box2D is made, updated and destroyed here between steps, so a
// contact's callback is free to change anything. Box2D sees every pair; the masks are tested per contact.
class PhysicsWorld::Simulation : b2ContactListener {
public:
    explicit Simulation(PhysicsWorld& owner) : owner_(owner) {
        // Box2D does not wake sleeping bodies when gravity changes, and the owner may change it at
        // any time.
        world_.SetAllowSleeping(false);
        world_.SetContactListener(this);
    }

    void add(PhysicsBody& body) {
        for (const auto& entry : entries_)
            if (entry.body == &body)
                return;
        entries_.push_back({&body});
    }

    void step() {
        // Comes first, as readNode() needs a node to read. Destroying a twin also ends its
        // contacts, and EndContact() then takes them out of passing_.
        entries_.remove_if([&](const Entry& entry) {
            if (!isInWorld(*entry.body) && entry.twin)
                world_.DestroyBody(entry.twin);
            return !isInWorld(*entry.body);
        });
        for (auto& entry : entries_)
            readNode(entry);
        world_.SetGravity(toMetres(owner_.gravity));
        world_.Step(STEP, 8, 3);
        // A callback during the step may have added a body, which has no twin until the next step,
        // or taken one out of the scene.
        for (auto& entry : entries_)
            if (entry.twin && entry.body->dynamic && isInWorld(*entry.body))
                writeNode(entry);
    }

private:
    struct Entry {
        Ref<PhysicsBody> body;
        b2Body* twin = nullptr;
        b2Vec2 position{0, 0}; // the pose before the step
        float angle = 0;
        Vec2 velocity{}; // as last exchanged with the twin
    };

    void makeTwin(Entry& entry) {
        const PhysicsBody& body = *entry.body;
        b2CircleShape circle;
        circle.m_radius = body.radius_ / POINTS_PER_METRE;
        b2PolygonShape box;
        // SetAsBox() wants half extents, hence centre(). The slop keeps a box with an empty side
        // from having no area, and so no mass to scale.
        const b2Vec2 half = b2Max(toMetres(body.size_.centre()), {b2_linearSlop, b2_linearSlop});
        box.SetAsBox(half.x, half.y);

        b2FixtureDef fixture;
        fixture.shape = body.radius_ > 0 ? static_cast<b2Shape*>(&circle) : &box;
        // The mass at density 1 equals the area, so a wanted mass is reached by division: mass 6
        // over 2 square metres needs density 3.
        b2MassData perDensity;
        fixture.shape->ComputeMass(&perDensity, 1);
        fixture.density = body.mass > 0 ? body.mass / perDensity.mass : body.material_.density;
        fixture.restitution = body.material_.restitution;
        // In metres per second: an impact slower than 5 points a second does not bounce.
        fixture.restitutionThreshold = 0.05f;
        fixture.friction = body.material_.friction;

        b2BodyDef definition;
        definition.position = entry.position;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
        entry.twin = world_.CreateBody(&definition);
        entry.twin->CreateFixture(&fixture);
    }

    void readNode(Entry& entry) {
        const Node& node = *entry.body->getNode();
        const Transform toWorld = node.toWorld();
        // Box2D gets the centre of the node's box in the world, wherever its anchor is, so the
        // moves and turns of its ancestors count too.
        entry.position = toMetres(toWorld.apply(node.getSize().centre()));
        entry.angle = toWorld.xAxis.angle() / DEGREES_PER_RADIAN;
        if (!entry.twin)
            makeTwin(entry);
        entry.twin->SetType(entry.body->dynamic ? b2_dynamicBody : b2_staticBody);
        entry.twin->SetTransform(entry.position, entry.angle);
        entry.velocity = entry.body->velocity;
        entry.twin->SetLinearVelocity(toMetres(entry.velocity));
    }

    // Hands the node only what the step changed, so a body at rest leaves it exactly where it is.
    static void writeNode(Entry& entry) {
        exchangeVelocity(entry);
        PhysicsBody& body = *entry.body;
        // The step has already moved the body, so the limit tells on the next one. A speed of 500
        // under a limit of 400 is scaled by 0.8, which keeps the direction.
        if (const float speed = body.velocity.length(); speed > body.velocityLimit)
            body.velocity = body.velocity * (body.velocityLimit / speed);

        Node& node = *body.getNode();
        // Without an inverse, as under a parent scaled to nothing, no position in the parent would
        // give the wanted movement, so the node stays put.
        auto toParent = node.getParent() ? node.getParent()->toWorld().inverse() : Transform{};
        if (!toParent)
            return;
        // A displacement is converted below, not a point, so the parent's offset must not be
        // added.
        toParent->origin = {};
        const Vec2 centre = node.getSize().centre(), before = node.toParent().apply(centre);
        // Node rotation runs opposite to Box2D's angle, hence the subtraction.
        node.setRotation(node.getRotation() - (entry.twin->GetAngle() - entry.angle) * DEGREES_PER_RADIAN);
        // setRotation() turns the node about its anchor, which swings the centre, while Box2D
        // turned it about the centre. Taking the swing back leaves only the real movement: a swing
        // of {3, 0} and a step of {5, 0} move the node by {2, 0}.
        const Vec2 swung = node.toParent().apply(centre) - before;
        node.setPosition(node.getPosition() - swung +
                         toParent->apply(toPoints(entry.twin->GetPosition() - entry.position)));
    }

    // A velocity that the game has set since the last exchange wins over the simulation's.
    static void exchangeVelocity(Entry& entry) {
        if (entry.body->velocity != entry.velocity)
            entry.twin->SetLinearVelocity(toMetres(entry.body->velocity));
        else
            entry.body->velocity = toPoints(entry.twin->GetLinearVelocity());
        // Both sides agree from here on, so a later difference in the body's velocity can only
        // come from outside the simulation.
        entry.velocity = entry.body->velocity;
    }

    static Entry& entryOf(b2Fixture* fixture) {
        return *reinterpret_cast<Entry*>(fixture->GetBody()->GetUserData().pointer);
    }

    static void tell(b2Contact* contact, const auto& listener) {
        Entry &a = entryOf(contact->GetFixtureA()), &b = entryOf(contact->GetFixtureB());
        if (!isInWorld(*a.body) || !isInWorld(*b.body) || !report(*a.body, *b.body))
            return;
        // The first exchange shows the listener the current velocities; the one after it passes on
        // what the listener has set, while the step is still going on.
        exchangeVelocity(a);
        exchangeVelocity(b);
        PhysicsContact pair{*a.body, *b.body};
        listener(pair);
        exchangeVelocity(a);
        exchangeVelocity(b);
    }

    void BeginContact(b2Contact* contact) override {
        tell(contact, [&](PhysicsContact& pair) {
            if (owner_.onContactBegin && !owner_.onContactBegin(pair))
                passing_.insert(contact);
        });
    }

    void EndContact(b2Contact* contact) override { passing_.erase(contact); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const PhysicsBody &a = *entryOf(contact->GetFixtureA()).body,
                          &b = *entryOf(contact->GetFixtureB()).body;
        // Box2D enables a touching contact afresh in each step, so the refusal has to be repeated
        // here for as long as the two touch.
        contact->SetEnabled(collide(a, b) && isInWorld(a) && isInWorld(b) && !passing_.contains(contact));
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
        if (owner_.onContactPostSolve)
            tell(contact, owner_.onContactPostSolve);
    }

    PhysicsWorld& owner_;
    b2World world_{{0, 0}};
    // A list, because each twin holds the address of its entry, which must stay put while others
    // come and go.
    std::list<Entry> entries_;
    // Contacts that onContactBegin refused. They must go when the contact ends, as Box2D may use
    // the same address for another pair.
    std::set<b2Contact*> passing_;
};

PhysicsWorld::PhysicsWorld() = default;
// Defined where Simulation is complete, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(PhysicsBody& body) {
    if (!simulation_)
        simulation_ = std::make_unique<Simulation>(*this);
    simulation_->add(body);
}

void PhysicsWorld::advance(double seconds) {
    if (!simulation_)
        return;
    // Time short of a whole step is carried over: 0.02 s at speed 1 makes two steps and leaves
    // about 0.0033 s. The small tolerance keeps rounding from delaying a step that is due.
    for (unspent_ += seconds * speed; unspent_ >= STEP - 1e-9; unspent_ -= STEP)
        simulation_->step();
}

} // namespace Engine
