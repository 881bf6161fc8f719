#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// A piece of scene data that knows where it was written.
struct Node {
  enum Kind { Null, Scalar, List, Map };

  Kind kind = Null;
  std::string key;  // under which it stands in its map
  std::string text;
  std::vector<Node> children;  // of a list or a map, in the order written
  std::string where;           // file and line
  std::string folder;

  static Node parse(const std::string& yaml, const std::string& folder, const std::string& file);
  static Node load(const std::filesystem::path& file, const std::string& folder);

  const Node* find(std::string_view childKey) const;
  Node* find(std::string_view childKey);
  // Fails if the map lacks it.
  const Node& need(std::string_view childKey) const;
  // A word that counts as written here, for looking up a name and blaming this line.
  Node named(std::string word) const { return {Scalar, key, std::move(word), {}, where, folder}; }
  // The elements of a list, however nested; otherwise the node itself, unless it is null.
  std::vector<const Node*> elements() const;

  // These fail on a node of another kind.
  const std::string& word() const;
  std::string words() const;  // one or a list of them, joined by spaces
  float number() const;
  int integer() const;
  bool flag() const;
  // One number or a list of them, `least` to `most` in all.
  std::vector<float> numbers(std::size_t least, std::size_t most) const;
  // The fields of a map; a null has none.
  const std::vector<Node>& fields() const;

  [[noreturn]] void fail(const std::string& mistake) const {
    throw std::runtime_error(where + ": " + mistake);
  }
};

}  // namespace bake
