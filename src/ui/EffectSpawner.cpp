#include "ui/EffectSpawner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/GameError.h"
#include "core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"

namespace game {

struct EffectSpawnerState {
    int snum = 0;
    EffectSpawner::SoundPlayer playSound;
};

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A burst and everything its particles need for their whole lives. Bursts outlive
// the screens that start them, so nothing here points back into the tables. The
// layers are held weakly: the frame listeners that hold this live in "stage".
struct Run {
    Burst burst;
    std::shared_ptr<EffectSpawnerState> state;
    std::shared_ptr<platform::TextureSource> textures;
    std::weak_ptr<platform::Container> frames;  // "stage", whose frame events drive the burst
    std::weak_ptr<platform::Container> layer;   // where the particles show
    double t = 1;
    double screenWidth = 0;
    double screenHeight = 0;
    bool smoothing = true;
    platform::BlendMode blend = platform::BlendMode::Add;
};

// One particle, its fields named as the effect designers write them. It lives inside
// its frame listener: a frame reaches it through one allocation fewer.
struct Particle {
    std::shared_ptr<Run> run;
    int SrL = 0;       // respawns left
    int SsR = 0;       // direction, whole degrees
    int SsT = 0;       // step counter, from minus the delay
    double SsX = 0;    // start point, screen pixels
    double SsY = 0;
    int SsL = 0;       // start delay, frames
    double ScS = 0;    // scale added per step
    double SsS = 0;    // speed
    double SrX = 0;    // screen pixels moved per step
    double SrY = 0;
    double SrA = 0;    // alpha taken away per step
    double Nx = 0;     // current place and scale
    double Ny = 0;
    double Ns = 0;
    int hold = 0;      // frames lived
    std::shared_ptr<platform::Image> img;
    // Known only once the listener holding the particle is added; read as it ends.
    std::shared_ptr<platform::ListenerId> listener;
};

void phymove(Particle& particle);

std::shared_ptr<platform::Image> particlePicture(const Run& run) {
    auto image = std::make_shared<platform::Image>(run.textures->getTexture(run.burst.Rtexture));
    image->setSmoothing(run.smoothing);
    image->setBlendMode(run.blend);
    image->setPivotX(image->texture()->width() / 2.0);
    image->setPivotY(image->texture()->height() / 2.0);
    image->setScale(run.t);
    return image;
}

// Makes a particle at a start point in screen pixels and sets it going. The picture
// is made before the particle counts, so a picture that cannot be made leaves the
// count as it was.
void phy(const std::shared_ptr<Run>& run, int respawns, double x, double y) {
    const Burst& burst = run->burst;
    core::Random& random = core::Random::shared();
    Particle particle;
    particle.run = run;
    particle.SrL = respawns;
    particle.SsR = burst.Rr == -1 ? static_cast<int>(std::round(random.next() * 360)) : burst.Rr;
    const double extra = std::round(random.next() * burst.Sp * 1000) / 1000;
    particle.SsS = (burst.Sp + extra * burst.Rp) * run->t;
    particle.SsL = static_cast<int>(std::round(random.next() * burst.Ntime));
    // The scale enters once more here: a particle covers speed × t² screen pixels a
    // frame, so effects spread wider on larger screens.
    particle.SrX = particle.SsS * run->t * std::cos(particle.SsR * kRadiansPerDegree);
    particle.SrY = particle.SsS * run->t * std::sin(particle.SsR * kRadiansPerDegree);
    // A delayed particle fades more slowly, over its delay and its life together;
    // with both 0 the first step takes it straight to nothing.
    particle.SrA = 1.0 / (burst.Rtime + particle.SsL);
    particle.SsT = -particle.SsL;
    particle.SsX = particle.Nx = x;
    particle.SsY = particle.Ny = y;
    particle.ScS = burst.Lr;
    particle.Ns = run->t;

    particle.img = particlePicture(*run);
    particle.img->setX(x);
    particle.img->setY(y);
    const auto listener = std::make_shared<platform::ListenerId>();
    particle.listener = listener;
    run->state->snum += 1;
    // Only ever called from a frame event of "stage", so the layer is alive.
    *listener = run->frames.lock()->addEventListener(
        platform::event::EnterFrame, [particle = std::move(particle)](platform::Event&) mutable { phymove(particle); });
}

void endParticle(Particle& particle) {
    const std::shared_ptr<Run>& run = particle.run;
    if (auto frames = run->frames.lock()) frames->removeEventListener(*particle.listener);
    particle.img->removeFromParent(true);
    run->state->snum -= 1;
    // No cap test: the respawn takes the place just freed.
    if (particle.SrL > 0) phy(run, particle.SrL - 1, particle.SsX, particle.SsY);
}

void phymove(Particle& particle) {
    const Run& run = *particle.run;
    particle.hold += 1;
    // Without a delay a particle shows on its first frame and steps on it too.
    if (particle.hold == std::max(particle.SsL, 1)) {
        // A layer that is gone shows nothing; the particle still lives out its count.
        if (auto layer = run.layer.lock()) layer->addChild(particle.img);
    }
    if (particle.hold <= particle.SsL) return;
    if (particle.SsT > run.burst.Rtime) {
        endParticle(particle);
        return;
    }
    particle.SsT += 1;
    particle.Nx += particle.SrX;
    particle.Ny += particle.SrY;
    particle.Ns += particle.ScS;
    platform::Image& img = *particle.img;
    img.setX(particle.Nx);
    img.setY(particle.Ny);
    img.setScale(particle.Ns);
    img.setAlpha(std::max(0.0, img.alpha() - particle.SrA));
}

// The start point in design pixels. "center" is the middle pixel of the screen,
// "bottom" its last row; offsets count whole design pixels only.
double startCoordinate(const Position& position, double screenPixels, double t) {
    const double last = screenPixels / t - 1;
    switch (position.form()) {
        case Position::Form::Center: return last / 2 + std::trunc(position.offset());
        case Position::Form::Bottom: return last - std::trunc(position.offset());
        default: return position.offset();
    }
}

void startBurst(const std::shared_ptr<Run>& run) {
    const Burst& burst = run->burst;
    if (!burst.sound.empty()) {
        if (run->state->playSound) {
            run->state->playSound(burst.sound);
        } else {
            platform::ErrorReporter::report("effect burst: no sound player for '" + burst.sound + "'");
        }
    }
    const double x = startCoordinate(burst.Rx, run->screenWidth, run->t);
    const double y = startCoordinate(burst.Ry, run->screenHeight, run->t);
    for (int i = 0; i < burst.Rnum; ++i) {
        // Skipped particles are not queued: the cap drops what does not fit.
        if (run->state->snum >= EffectSpawner::kMaxParticles) return;
        const double along = static_cast<double>(i) / burst.Rnum;
        try {
            phy(run, burst.reload, (x + burst.Lx * along) * run->t, (y + burst.Ly * along) * run->t);
        } catch (const core::GameError& error) {
            platform::ErrorReporter::report("effect burst of '" + burst.Rtexture +
                                            "' stopped after " + std::to_string(i) + " particles: " + error.what());
            return;
        }
    }
}

SpArr::Layer burstLayer(const SpArr& sparr, const std::string& name) {
    SpArr::Layer layer = sparr.get(name);
    if (!layer) throw core::GameError("effect burst: no layer named '" + name + "'");
    return layer;
}

platform::BlendMode blendMode(const std::string& name) {
    if (name == "add") return platform::BlendMode::Add;
    if (name.empty()) return platform::BlendMode::Normal;
    throw core::GameError("effect burst: no blend mode '" + name + "'");
}

void checkStartPoint(const Burst& burst) {
    using Form = Position::Form;
    const Form x = burst.Rx.form();
    const Form y = burst.Ry.form();
    if (x != Form::Number && x != Form::Center) {
        throw core::GameError("effect burst: start x " + burst.Rx.describe() + " is no number or \"center\"");
    }
    if (y != Form::Number && y != Form::Center && y != Form::Bottom) {
        throw core::GameError("effect burst: start y " + burst.Ry.describe() +
                              " is no number, \"center\" or \"bottom\"");
    }
}

}  // namespace

Burst EffectSpawner::boxSparkle(const platform::DisplayObject& box, const Sysinfo& sysinfo, const std::string& layer) {
    const double half = sysinfo.tileSize / 2.0;
    Burst sparkle;
    sparkle.Rtexture = "image047";
    sparkle.Rnum = 20;
    sparkle.Rtime = 20;
    sparkle.Ntime = 4;
    sparkle.Rx = box.x() / sysinfo.scale + half;
    sparkle.Ry = box.y() / sysinfo.scale + half - 10;
    sparkle.Rr = -1;
    sparkle.Sp = 2;
    sparkle.Rp = 1.8;
    sparkle.sp = layer;
    return sparkle;
}

EffectSpawner::EffectSpawner() : state_(std::make_shared<EffectSpawnerState>()) {}

int EffectSpawner::snum() const { return state_->snum; }

void EffectSpawner::setSoundPlayer(SoundPlayer player) { state_->playSound = std::move(player); }

void EffectSpawner::texiao(Img& /*img*/, Sysinfo& sysinfo, SpArr& sparr, const Burst& burst) {
    checkStartPoint(burst);
    if (!sysinfo.textures) throw core::GameError("effect burst: no texture source");
    auto run = std::make_shared<Run>();
    run->burst = burst;
    run->state = state_;
    run->textures = sysinfo.textures;
    SpArr::Layer frames = burstLayer(sparr, "stage");
    run->frames = frames;
    run->layer = burstLayer(sparr, burst.sp);
    run->t = sysinfo.scale;
    run->screenWidth = sysinfo.screenWidth;
    run->screenHeight = sysinfo.screenHeight;
    run->smoothing = sysinfo.scale < sysinfo.noSmoothingScale;
    run->blend = blendMode(burst.Bmode);

    // A wait of N starts the burst on frame N + 1 after the call.
    struct Waiting {
        int hold;
        platform::ListenerId listener = 0;
    };
    auto waiting = std::make_shared<Waiting>(burst.hold);
    waiting->listener = frames->addEventListener(platform::event::EnterFrame, [run, waiting](platform::Event&) {
        waiting->hold -= 1;
        if (waiting->hold >= 0) return;
        if (auto stage = run->frames.lock()) stage->removeEventListener(waiting->listener);
        startBurst(run);
    });
}

}  // namespace game
