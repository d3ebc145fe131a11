/*
 * Runs the game on calls for time, input and drawing. runScene() only queues a scene;
 * advanceSwitch() brings it in during a step, and while a fade lasts both scenes get physics time
 * but touches and scrolling are ignored. step() and touch() work inside handleEvent(), which holds
 * back the atEventEnd() callbacks until the outermost event is over.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Canvas.h"
#include "Engine/UI/EditBox.h"
#include "Engine/UI/ListView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Director& Director::get() {
    // Never destroyed, so that nodes in statics may outlive everything else.
    static Director* const director = new Director;
    return *director;
}

Director::Director() {
    clock_.running_ = true;
}

void Director::runScene(Ref<Scene> scene, float fadeSeconds, Color through) {
    if (scene)
        waiting_.push_back({std::move(scene), fadeSeconds, through});
}

void Director::stopAnimation() {
    animating_ = false;
    touches_.cancel(); // the finger's lifting will not be heard
}

void Director::step(double seconds) {
    if (!animating_ || paused_)
        return;
    // A clock set back, or one that has jumped, must neither stop every timer nor rush it.
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0, LONGEST_STEP) : 0;
    handleEvent([&] {
        now_ += seconds;
        advanceSwitch(seconds);
        scheduler_.advance(seconds);
        // The list holds Refs of its own, so both scenes outlive whatever the physics callbacks
        // do.
        for (const Ref<Scene>& scene : {leaving_, scene_})
            if (scene)
                scene->getPhysicsWorld().advance(seconds);
    });
}

void Director::advanceSwitch(double seconds) {
    // The tolerance lets a fade end on the step where it is due, even if the sum of the steps
    // falls just short.
    if (leaving_ && (fadeElapsed_ += seconds) >= fade_.seconds - 1e-5) {
        retire(std::exchange(leaving_, nullptr));
        scene_->announceShown();
    }
    // Goes on until a fade begins. Scenes queued without one replace each other within a single
    // step, and the very first scene has nothing to fade from, so it is announced at once.
    while (!leaving_ && !waiting_.empty()) {
        touches_.cancel();
        fade_ = std::move(waiting_.front());
        waiting_.pop_front();
        fadeElapsed_ = seconds;
        leaving_ = std::exchange(scene_, std::move(fade_.scene));
        // Without a fade the old scene stops before the new one starts; with one, it runs on until
        // the fade is over.
        if (leaving_ && fade_.seconds <= 0)
            retire(std::exchange(leaving_, nullptr));
        scene_->setRunning(true);
        if (!leaving_)
            scene_->announceShown();
    }
}

void Director::retire(Ref<Scene> scene) {
    scene->setRunning(false);
    scene->endAllTasks();
}

void Director::touch(TouchPhase phase, Vec2 location) {
    if (!scene_ || leaving_ || !animating_)
        return;
    handleEvent([&] {
        // Taken before the dispatch, so a box that this very touch activates is not closed by it.
        const Ref<EditBox> typing = EditBox::active();
        touches_.dispatch(*scene_, phase, location);
        if (typing && phase == TouchPhase::Ended && !typing->containsWorldPoint(location))
            typing->endEditing();
    });
}

void Director::scroll(Vec2 location, float distance) {
    if (!scene_ || leaving_ || !animating_)
        return;
    for (const auto& listener : listenersFrontToBack(*scene_)) {
        const auto* widget = dynamic_cast<Widget*>(listener->node());
        if (!widget || !widget->acceptsTouchAt(location))
            continue;
        // The frontmost widget that accepts the point decides: the nearest list at or above it
        // scrolls, and if there is none, nothing behind it is tried.
        for (Node* node = listener->node(); node; node = node->getParent())
            if (auto* list = dynamic_cast<ListView*>(node))
                return list->scrollBy(distance);
        return;
    }
}

void Director::handleEvent(const std::function<void()>& handler) {
    ++eventDepth_;
    try {
        handler();
    } catch (...) {
        // Half a deed must not be saved.
        if (--eventDepth_ == 0)
            std::exchange(atEventEnd_, {});
        throw;
    }
    // The callbacks are moved out before they run, so one that starts another event cannot run
    // them a second time.
    if (--eventDepth_ == 0)
        for (const auto& callback : std::exchange(atEventEnd_, {}))
            callback();
}

void Director::atEventEnd(std::function<void()> callback) {
    if (isHandlingEvent())
        atEventEnd_.push_back(std::move(callback));
    else
        callback();
}

void Director::draw(Canvas& canvas) {
    const Size window = windowSize();
    const Rect whole{0, 0, window.width, window.height};
    // Never divides by zero, as advanceSwitch() keeps a leaving scene only for a fade longer than
    // 0.
    const float progress = leaving_ ? fadeElapsed_ / fade_.seconds : 1;
    if (scene_)
        drawTree(*shownScene(), canvas, window);
    if (leaving_) {
        // The cover is densest half-way: progress 0.25 gives opacity 0.5, 0.5 gives 1, and 0.75
        // gives 0.5 again.
        canvas.state = {.toWorld = {}, .opacity = 1 - std::abs(2 * progress - 1), .clip = whole};
        canvas.fillRect(whole, fade_.through);
    }
}

void Director::shutDown() {
    touches_ = {};
    // Waiting scenes have not run yet, but their tasks are ended all the same.
    for (auto& waiting : std::exchange(waiting_, {}))
        retire(std::move(waiting.scene));
    for (Ref<Scene>* scene : {&leaving_, &scene_})
        if (*scene)
            retire(std::exchange(*scene, nullptr));
    clock_.endAllTasks();
}

} // namespace Engine
