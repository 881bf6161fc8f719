#pragma once

#include "runtime/art.h"
#include "tools/bake/scenes/templates.h"

namespace bake {

class Actor;

// Turns the names written in one folder's scene data into places in the art.
struct Names {
  const rt::Art& art;
  std::string folder;
  Actor* actor = nullptr;  // who the item is, if it is one of the cast

  // -1 for "none".
  int sprite(const Node& name) const {
    if (name.word() == "none") return -1;
    for (const std::string& candidate : lookupOrder(name, folder))
      if (const int index = art.findSprite(candidate); index >= 0) return index;
    name.fail("there is no drawing " + name.text);
  }

  int clip(const Node& name) const {
    const int index = art.findClip(name.word());
    if (index < 0) name.fail("there is no clip class " + name.text);
    return index;
  }
};

}  // namespace bake
