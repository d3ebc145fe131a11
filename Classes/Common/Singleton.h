#pragma once

// Base of the managers: made on first use and never destroyed, so that layers torn down at exit can
// still reach them. A manager that keeps its instance in a static of its own makes it with create().
template <class Manager>
class Singleton {
public:
    static Manager& getInstance() { return *create(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;

    // The one instance, made at the first call.
    static Manager* create() {
        static Immortal immortal;
        return &immortal.manager;
    }

private:
    union Immortal {
        Immortal() : manager() {}
        ~Immortal() {}
        Manager manager;
    };
};
