#include "core/Random.h"

namespace core {

namespace {
Random& defaultSource() {
    static Random source;
    return source;
}
Random* installed = nullptr;
}  // namespace

double Random::next() {
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

Random& Random::shared() { return installed ? *installed : defaultSource(); }

void Random::install(Random* source) { installed = source; }

}  // namespace core
