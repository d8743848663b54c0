/*
 * Keeps listeners in one vector, in the order they were added, and calls those matching an event's
 * type. Removal only empties an entry's pointer; emptied entries are erased once no dispatch is
 * running on the object, so indexes stay valid during a call. Ids come from one counter shared by
 * all dispatchers, which lets a dispatch skip listeners newer than its start.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

#include "platform/display/ErrorReporter.h"

namespace platform {

namespace {
ListenerId nextListenerId = 1;
}

ListenerId EventDispatcher::listenerLimit() { return nextListenerId; }

ListenerId EventDispatcher::addEventListener(std::string type, Listener listener) {
    ListenerId id = nextListenerId++;
    // Asked before the push, which moves the string away and would make the type look already
    // heard.
    const bool firstOfType = !hasEventListener(type);
    entries_.push_back({id, std::move(type), std::make_shared<Listener>(std::move(listener))});
    if (firstOfType) listenersChanged();
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id && entry.listener) {
            entry.listener.reset();
            hasRemoved_ = true;
            // Worked out before compaction, which may erase the very element `entry` refers to.
            const bool lastOfType = !hasEventListener(entry.type);
            compactIfIdle();
            if (lastOfType) listenersChanged();
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    bool removed = false;
    for (Entry& entry : entries_) {
        if (entry.listener && (type.empty() || entry.type == type)) {
            entry.listener.reset();
            removed = hasRemoved_ = true;
        }
    }
    compactIfIdle();
    if (removed) listenersChanged();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.listener && e.type == type; });
}

bool EventDispatcher::hasAnyListener() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.listener != nullptr; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    beginDispatch(event, this);
    invokeListeners(event, listenerLimit());
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles) {
    Event event(std::move(type), bubbles);
    dispatchEvent(event);
}

void EventDispatcher::beginDispatch(Event& event, EventDispatcher* target) {
    event.target_ = target;
    // Clears the stop flags, so an event sent to several targets in turn starts fresh at each;
    // defaultPrevented_ is kept across them.
    event.stopped_ = event.stoppedNow_ = false;
}

void EventDispatcher::invokeListeners(Event& event, ListenerId limit) {
    if (entries_.empty()) return;
    event.currentTarget_ = this;
    ++dispatching_;
    // Entries added meanwhile land past `count` and have ids at or above `limit`.
    const std::size_t count = entries_.size();
    // Goes by index because a listener may add entries and make the vector reallocate. With a
    // limit of 8, a listener added during the dispatch gets id 8 or more and is passed over.
    for (std::size_t i = 0; i < count && !event.stoppedNow_; ++i) {
        if (!entries_[i].listener || entries_[i].id >= limit || entries_[i].type != event.type()) continue;
        std::shared_ptr<Listener> listener = entries_[i].listener;
        ErrorReporter::guard("error in a listener of ", event.type(), [&] { (*listener)(event); });
    }
    --dispatching_;
    compactIfIdle();
}

void EventDispatcher::compactIfIdle() {
    // A listener may dispatch on the same object again, so the count can exceed one and only the
    // outermost dispatch erases entries.
    if (dispatching_ > 0 || !hasRemoved_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    hasRemoved_ = false;
}

}  // namespace platform
