#pragma once

#include "tools/bake/scenes/names.h"

namespace bake {

// The value of one of an actor's own fields.
inline rt::Key readActing(const Node& field, const Names&) {
  rt::Key key;
  for (const Node* element : field.elements()) key.words.push_back(element->word());
  return key;
}

}  // namespace bake
