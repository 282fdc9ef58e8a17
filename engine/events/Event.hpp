// One event delivered to display-object listeners: pointer, key, frame, stage and focus events.
#pragma once

#include <cstdint>

namespace engine {

class DisplayObject;

enum class EventType {
    PointerDown,
    PointerUp,
    Click,
    PointerMove,
    KeyDown,
    KeyUp,
    EnterFrame,
    AddedToStage,
    RemovedFromStage,
    Activate,
    Deactivate,
};

inline bool isPointerEvent(EventType type) {
    return type == EventType::PointerDown || type == EventType::PointerUp || type == EventType::Click ||
           type == EventType::PointerMove;
}

struct Event {
    EventType type = EventType::EnterFrame;
    // The object the event is about; currentTarget is the one whose listener runs now.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    // Pointer events: stage coordinates and coordinates in currentTarget's space.
    double stageX = 0.0;
    double stageY = 0.0;
    double localX = 0.0;
    double localY = 0.0;
    // Key events: engine key code (see KeyCode).
    int keyCode = 0;

    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Stops bubbling to further ancestors after the current object's listeners.
    void stopPropagation() { propagationStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }

private:
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
};

}  // namespace engine
