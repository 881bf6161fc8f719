#pragma once

#include <vector>

namespace bake {

struct Box {
  int width = 0, height = 0;
  int x = 0, y = 0;
};

// Gives each box its place on a sheet of small area, and returns that sheet.
Box pack(std::vector<Box>& boxes);

}  // namespace bake
