#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"

namespace platform {

using Listener = std::function<void(Event&)>;
// Ids rise with every listener added anywhere, which also tells a dispatch which
// listeners were added after it began.
using ListenerId = std::uint64_t;

// Listeners by event type. Adding or removing listeners while an event runs is safe:
// a listener removed during a dispatch is not called afterwards, and one added during
// a dispatch waits for the next event of its type. An exception escaping a listener
// is reported and the remaining listeners still run.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string type, Listener listener);
    // False when no listener of that id was registered here.
    bool removeEventListener(ListenerId id);
    // Every listener of the type, or every listener at all for an empty type.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;
    bool hasAnyListener() const;

    // Sends the event to this object's listeners; display objects also bubble it.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(std::string type, bool bubbles = false);

protected:
    // The id the next listener will get: listeners below it exist now.
    static ListenerId listenerLimit();
    // Calls this object's listeners of the event's type whose id is below `limit`.
    void invokeListeners(Event& event, ListenerId limit);
    static void beginDispatch(Event& event, EventDispatcher* target);
    // The object began or stopped listening to a type: a second listener of a type,
    // or one of several going, leaves the objects that hear it as they were.
    virtual void listenersChanged() {}

private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> listener;  // shared so a running listener survives its removal
    };
    void compactIfIdle();

    std::vector<Entry> entries_;
    int dispatching_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace platform
