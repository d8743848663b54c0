/*
 * Adds up clock time until the delay is reached; an empty call does nothing.
 */
#include "platform/tween/DelayedCall.h"

namespace platform {

bool DelayedCall::advanceTime(double seconds) {
    elapsed_ += seconds;
    return reached(elapsed_, delay_);
}

void DelayedCall::complete() {
    if (call_) call_();
}

}  // namespace platform
