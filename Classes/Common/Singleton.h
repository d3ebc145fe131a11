#pragma once

// Base of the managers: made on first use and never destroyed, so that layers torn down at exit can
// still reach them.
template <class Manager>
class Singleton {
public:
    static Manager& getInstance() {
        static Immortal immortal;
        return immortal.manager;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;

private:
    union Immortal {
        Immortal() : manager() {}
        ~Immortal() {}
        Manager manager;
    };
};
