#pragma once

#include <string>

namespace platform {

// Throws rt::SecurityError unless this is a plain http or https address.
void requireWebAddress(const std::string& address);

}  // namespace platform
