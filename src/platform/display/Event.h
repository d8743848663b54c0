#pragma once

#include <string>

namespace platform {

class EventDispatcher;

// The event types the platform itself sends.
namespace event {
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Touch = "touch";
inline constexpr const char* Triggered = "triggered";
inline constexpr const char* Added = "added";
inline constexpr const char* Removed = "removed";
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* RootCreated = "rootCreated";
}  // namespace event

// An event on its way through the listeners. A bubbling event visits its target,
// then each ancestor up to the stage; any listener may stop it going further.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was sent to, and the one whose listener runs now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // No ancestor hears of it after the current one.
    void stopPropagation() { stopped_ = true; }
    // Not even the current object's remaining listeners.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    // Tells the sender not to do its own default (the back key, for one).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    template <class E>
    E* as() {
        return dynamic_cast<E*>(this);
    }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(event::EnterFrame), passedTime_(passedTime) {}
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, int keyCode) : Event(std::move(type)), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

}  // namespace platform
