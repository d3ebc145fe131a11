#pragma once

#include "Engine/Action/Action.h"

#include <memory>

namespace Engine {

// Names a running action or timer. Ids are never reused, and 0 is none.
using TaskId = uint64_t;

// An action, timer or per-frame update. Its node owns it.
struct Task {
    enum class Kind { Action, Timer, Update };

    TaskId id;
    Kind kind;
    Node* node;
    Action action;
    bool stopped = false;
};

// Advances tasks in the order in which they were started: all actions, then all timers and updates.
// A task that is started during a frame first moves in the next.
class Scheduler {
public:
    std::shared_ptr<Task> start(Task::Kind kind, Node& node, Action action);
    void advance(double seconds);

private:
    std::vector<std::weak_ptr<Task>> tasks_;
    TaskId lastId_ = 0;
};

} // namespace Engine
