/*
 * Listens to the store's write results and shows one message per run of failures: a success clears
 * both flags, and a failure before the scene is ready is left for sceneReady to tell.
 */
#include "tables/SaveFailureNotice.h"

#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

SaveFailureNotice::SaveFailureNotice(platform::Store& store, SpArr& sparr, Sysinfo& sysinfo, Img& img)
    : store_(store), sparr_(sparr), sysinfo_(sysinfo), img_(img) {
    store_.setWriteListener([this](bool reachedDisk) { written(reachedDisk); });
}

// The listener captures this, so it must come off before the object goes.
SaveFailureNotice::~SaveFailureNotice() { store_.setWriteListener(nullptr); }

void SaveFailureNotice::sceneReady() {
    sceneReady_ = true;
    if (failing_ && !told_) tell();
}

void SaveFailureNotice::written(bool reachedDisk) {
    if (reachedDisk) {
        failing_ = told_ = false;
        return;
    }
    failing_ = true;
    if (sceneReady_ && !told_) tell();
}

// Heard inside a flush: whatever the message does, the flush goes on.
void SaveFailureNotice::tell() {
    // Set before the message, so a write that fails while it is being shown does not start
    // another.
    told_ = true;
    platform::ErrorReporter::guard("save failure notice",
                                   [this] { sysinfo_.system->showMessage(sparr_, sysinfo_, img_, kMessage); });
}

}  // namespace game
