#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/stage.h"

namespace engine {

/// A running, empty scene and a finger to work it with.
class WidgetStage : public testing::Test {
protected:
    explicit WidgetStage(DisplayMode mode = DisplayMode::Headless) : stage_({.mode = mode}) {
        stage_.replaceScene(makeRef<Scene>());
        stage_.step();
    }

    Scene& scene() { return *stage_.scene(); }

    /// Adds a node whose lower-left corner and size are `area`'s.
    template <class T, class... Args>
    T& place(Node& parent, const Rect& area, Args&&... args) {
        T& node = *parent.add<T>(std::forward<Args>(args)...);
        node.setAnchor({0, 0});
        node.setPosition(area.origin);
        node.setContentSize(area.size);
        return node;
    }

    void press(Vec2 point) { stage_.pointer(PointerPhase::Began, point); }
    void moveTo(Vec2 point) { stage_.pointer(PointerPhase::Moved, point); }
    void lift(Vec2 point) { stage_.pointer(PointerPhase::Ended, point); }

    void tap(Vec2 point) {
        press(point);
        lift(point);
    }

    void drag(Vec2 from, Vec2 to) {
        press(from);
        moveTo(to);
        lift(to);
    }

    Stage stage_;
};

} // namespace engine
