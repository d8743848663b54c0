/*
 * Shows a unit's status icons by reading its counters from the run state on each frame it listens
 * to. The spinner picture carries the frame listener, and tick's result decides whether it stays.
 * Sleeping only removes the listener, and wake can add it again; letting go is final, because wake
 * does nothing afterwards.
 */
#include "board/StatusTicker.h"

#include <numbers>

#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "basedata/UnitSlot.h"
#include "core/GameError.h"
#include "platform/display/DisplayObject.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"

namespace game {

namespace {

constexpr int kSpinDegrees = 10;  // a stun spinner's turn a frame

std::shared_ptr<platform::DisplayObject> picture(const Img& img, const std::string& name) {
    auto found = img.get(name);
    if (!found) throw core::GameError("no status icon " + name);
    return found;
}

}  // namespace

StatusTicker::StatusTicker(BoardUnits& board, Sysinfo& sysinfo, Img& img, const std::string& kindName, int index)
    : board_(board),
      sysinfo_(sysinfo),
      unitName_(kindName + std::to_string(index)),
      list_(kindName == "hero" ? UnitKind::hero : UnitKind::mob),
      index_(index),
      generation_(sysinfo.battleFlow ? sysinfo.battleFlow->battleGeneration : 0) {
    const std::string id = std::to_string(index);
    spinner_ = picture(img, kindName + "yun" + id);
    secondSpinner_ = picture(img, kindName + "yunb" + id);
    binding_ = picture(img, kindName + "kun" + id);
    poison_ = picture(img, kindName + "du" + id);
    fire_ = picture(img, kindName + "huo" + id);
}

std::shared_ptr<StatusTicker> StatusTicker::start(BoardUnits& board, Sysinfo& sysinfo, Img& img,
                                                  const std::string& kindName, int index) {
    // The listener takes a weak pointer to this object, which exists only once a shared_ptr owns
    // it. Listening therefore starts here and not in the constructor.
    std::shared_ptr<StatusTicker> ticker(new StatusTicker(board, sysinfo, img, kindName, index));
    ticker->listen();
    return ticker;
}

void StatusTicker::wake() {
    if (!gone_ && !awake_) listen();
}

void StatusTicker::listen() {
    awake_ = true;
    // Weak: the board holds its tickers, a picture's listener does not.
    listener_ = spinner_->addEventListener(platform::event::EnterFrame,
                                           [weak = weak_from_this()](platform::Event&) {
                                               if (auto self = weak.lock()) {
                                                   if (!self->tick()) self->stopListening();
                                               }
                                           });
}

void StatusTicker::stopListening() {
    awake_ = false;
    spinner_->removeEventListener(listener_);
}

void StatusTicker::letGo() {
    gone_ = true;
    stopListening();
}

bool StatusTicker::tick() {
    if (board_.tickersStopped) letGo();
    // A later battle can hold another unit at the same index, so the generation taken at the start
    // is compared before the entry is trusted to be this unit.
    const bool sameBattle = !sysinfo_.battleFlow || sysinfo_.battleFlow->battleGeneration == generation_;
    const core::Value unit = BoardState::entry(sysinfo_, list_, index_);
    if (!sameBattle || !unit.isArray()) {
        letGo();
        return false;
    }
    const core::Value state = unit.get(UnitKey::state);
    if (!state.isArray()) {
        letGo();
        throw core::GameError(unitName_ + " has no status counters");
    }
    const double s = sysinfo_.scale;
    const double top = -sysinfo_.tileSize * s;
    const bool poisoned = state.get(UnitKey::poison).isPresent();
    const bool burning = state.get(UnitKey::burn).isPresent();
    if (poisoned) poison_->setY(top);
    // Under both statuses the fire moves 10 design pixels down, clear of the poison icon: with a
    // tile of 40 and scale 2, poison stands at -80 and fire at -60.
    if (burning) fire_->setY(poisoned ? top + 10 * s : top);
    poison_->setVisible(poisoned);
    fire_->setVisible(burning);
    const bool bound = !BoardState::statusFree(state, UnitKey::bind);
    const bool stunned = !BoardState::statusFree(state, UnitKey::stun);
    binding_->setVisible(bound);
    spinner_->setVisible(stunned);
    secondSpinner_->setVisible(stunned);
    if (stunned) {
        // The second spinner stays half a turn ahead: 10 and 190 degrees on the first stunned
        // frame. The angle is kept through sleep, so a later stun goes on from it.
        degrees_ += kSpinDegrees;
        spinner_->setRotation(degrees_ * std::numbers::pi / 180);
        secondSpinner_->setRotation((degrees_ + 180) * std::numbers::pi / 180);
    }
    // Decided after the icons are set, so the frame on which the last status ends still hides them
    // before the ticker sleeps. awake_ is false here when the board has stopped its tickers.
    return awake_ && (poisoned || burning || bound || stunned);
}

}  // namespace game
