/*
 * Throws for an address that lacks a lower-case http or https scheme with something after it.
 */
#include "platform/web_address.h"

#include <algorithm>

#include "runtime/device.h"

namespace platform {

void requireWebAddress(const std::string& address) {
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
  };
  // Taken as unsigned, or bytes above 0x7f could count as negative and be refused as controls.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  if (!(hasScheme("http://") || hasScheme("https://")) ||
      std::ranges::any_of(address, isBlankOrControl))
    throw rt::SecurityError("will not open \"" + address + '"');
}

}  // namespace platform
