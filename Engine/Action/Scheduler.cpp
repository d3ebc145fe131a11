/*
 * Starts tasks for nodes and moves them once a frame, holding them only by weak pointers, so that
 * a task which its node drops expires and is swept out at the end of advance().
 */
#include "Engine/Action/Scheduler.h"

#include "Engine/Scene/Node.h"

namespace Engine {

std::shared_ptr<Task> Scheduler::start(Task::Kind kind, Node& node, Action action) {
    auto task = std::make_shared<Task>(Task{++lastId_, kind, &node, std::move(action)});
    tasks_.push_back(task);
    return task;
}

void Scheduler::advance(double seconds) {
    // Callbacks may append to tasks_, which can move its storage, hence indices and a count fixed
    // before both passes.
    const size_t count = tasks_.size();
    for (const bool actions : {true, false})
        for (size_t index = 0; index < count; ++index) {
            // The callbacks may stop this task and drop its node, so both are held here.
            const auto task = tasks_[index].lock();
            if (!task || task->stopped || (task->kind == Task::Kind::Action) != actions ||
                !task->node->isRunning())
                continue;
            const Ref<Node> node = task->node;
            if (task->action.advance({*node, task->stopped}, seconds))
                node->stop(task->id);
        }
    std::erase_if(tasks_, [](const auto& task) { return task.expired(); });
}

} // namespace Engine
