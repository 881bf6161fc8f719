#pragma once

#include <filesystem>

#include "runtime/art.h"

namespace bake {

// Paints the drawings of a clip class that never move or change onto the opaque drawing at its
// bottom, as one picture, wherever nothing that moves or changes can come between them. The
// pictures go to `sheetFile` in `folder`, where the other sheets are.
void composeBackdrops(rt::Art& art, const std::filesystem::path& folder,
                      const std::string& sheetFile);

}  // namespace bake
