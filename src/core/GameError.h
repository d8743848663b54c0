#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace core {

// The error a game step raises when it cannot go on (indexing nothing, a refused
// name, a malformed value). Handlers catch it, report it and let the game go on.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

// Where errors that the game survives are sent: the error reporter once the game
// runs, standard error before that.
using ErrorSink = std::function<void(const std::string& message)>;

}  // namespace core
