#pragma once

#include <nlohmann/json.hpp>

#include "runtime/clip.h"

namespace tools {

using Json = nlohmann::ordered_json;

// A float as the short decimal that it stands for: 0.6, not 0.6000000238.
double tidy(float value);

// A clip with all the clips and text fields inside it.
Json describeTree(const rt::Clip& clip);

}  // namespace tools
