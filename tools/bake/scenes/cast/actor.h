#pragma once

#include <map>

#include "runtime/art.h"
#include "tools/bake/scenes/cast/rig.h"

namespace bake {

struct Names;

// The cast's sections of all the scene files: by section, then by name.
using Repertoire = std::map<std::string, std::map<std::string, Node>>;

// Makes one of the art's characters. It learns a piece or a motion when a scene first asks for it.
class Actor {
 public:
  Actor(rt::Art& art, const Repertoire& repertoire, const Node& definition);

  int index() const { return index_; }
  // The value of one of an actor item's own fields, as rt::Role reads it.
  rt::Key readField(const Node& field, const Names& names);

  // For its motions. Each gives the index of a piece.
  int face(const Node& name) { return piece("faces", name); }
  int garment(const Node& name) { return piece("wardrobe", name); }
  int shape(const Node& name, int limb);
  const Rig& rig() const { return rig_; }
  rt::Character& character() { return art_.cast[index_]; }

 private:
  const Node* find(const std::string& section, const std::string& name) const;
  const Node& need(const std::string& section, const Node& name) const;

  int piece(const std::string& section, const Node& name);
  int outfit(const Node& names);
  int add(rt::Piece piece);
  void addOutfit(rt::Piece& piece, const Node& names);
  void fill(rt::Piece& piece, const Node& slot, const Node& drawings, const std::string& folder);

  int act(const Node& names);
  void addMotion(rt::Act& act, const Node& name, bool mirrored, int depth);

  rt::Art& art_;
  const Repertoire& repertoire_;
  std::string build_;
  int index_;
  Rig rig_;
  std::map<std::string, int> learnt_;
};

// Everybody who may be named as an `actor`.
using Troupe = std::map<std::string, Actor>;

}  // namespace bake
