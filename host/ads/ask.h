#pragma once

#include <exception>
#include <functional>
#include <type_traits>

namespace host {

// The one way to call a network, since no advertisement is worth stopping the game for. Gives the
// network's answer, or true if the call has none; false if it was not started or raises an error.
template <class Owner, class Operation, class... Arguments>
bool ask(const Owner& network, Operation operation, const Arguments&... arguments) {
  if (!network) return false;
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Operation, const Owner&, Arguments...>>) {
      std::invoke(operation, network, arguments...);
      return true;
    } else {
      return std::invoke(operation, network, arguments...);
    }
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace host
