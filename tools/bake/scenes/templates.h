#pragma once

#include <map>

#include "tools/bake/scenes/node.h"

namespace bake {

// The names that `name`, written in that node, may stand for: nearest folder first.
std::vector<std::string> lookupOrder(const Node& name, const std::string& sceneFolder);

// Writes out `like`, `each` and the `$` blanks.
class Templates {
 public:
  void add(const Node& definition);
  Node expand(const Node& node) const { return expand(node, {node.folder, {}, 0}); }

 private:
  struct Scope {
    std::string sceneFolder;
    std::map<std::string, Node> blanks;
    int depth;
  };

  Node expand(const Node& node, const Scope& scope, bool isTemplate = false) const;
  Node expandMap(const Node& map, Scope scope, bool isTemplate) const;
  Node expandTemplate(const Node& name, Scope scope) const;
  static Node fillBlanks(Node scalar, const Scope& scope);

  std::map<std::string, Node> templates_;
};

}  // namespace bake
