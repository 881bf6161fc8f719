#pragma once

// Whom a speech bubble's tail points at.

#include <gtest/gtest.h>

#include "runtime/clip.h"

namespace play {

// Whether the bubble shows one tail, and it ends by the head, cap included, of the one whose hit
// area `speaker` is: beside or above it. Each body marks the end of its own tail, `tailTip`; a tail
// sticks out of the body, so its end lies on the edge of the bubble's drawing: below or beside.
testing::AssertionResult tailPointsAt(const rt::Clip& bubble, const rt::DisplayObject& speaker);

// Who asks for what: `speaker` is the path of the asker's hit area.
struct Asker {
  const char *request, *bubble, *speaker;
};

}  // namespace play
