/*
 * Turns YAML text into a tree of nodes that carry the file and line they came from, and reads
 * typed values out of that tree. Parsing copies the whole document, so the tree does not depend on
 * yaml-cpp afterwards. The readers check kind and spelling only when called and throw through
 * fail, which puts the place in front of the message.
 */
#include "tools/bake/scenes/node.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <utility>

#include "runtime/archive.h"

namespace bake {
namespace {

// Builds the tree depth first. A null matches none of the branches and keeps the default kind,
// Null. yaml-cpp counts lines from 0, hence the 1 added.
Node convert(const YAML::Node& yaml, const std::string& file, const std::string& folder) {
  Node node{.where = file + ":" + std::to_string(yaml.Mark().line + 1), .folder = folder};
  if (yaml.IsScalar()) {
    node.kind = Node::Scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::List;
    for (const auto& element : yaml) node.children.push_back(convert(element, file, folder));
  } else if (yaml.IsMap()) {
    // The kind has to be set before the fields are read: find looks only into a Map, so a repeated
    // key would otherwise go unnoticed.
    node.kind = Node::Map;
    for (const auto& field : yaml) {
      Node child = convert(field.second, file, folder);
      child.key = field.first.Scalar();
      if (node.find(child.key)) child.fail(child.key + " is given twice");
      node.children.push_back(std::move(child));
    }
  }
  return node;
}

}  // namespace

Node Node::parse(const std::string& yaml, const std::string& folder, const std::string& file) {
  try {
    return convert(YAML::Load(yaml), folder + "/" + file, folder);
  } catch (const YAML::Exception& error) {
    // Errors thrown by fail pass by this handler, since they already name their file and line.
    throw std::runtime_error(folder + "/" + file + ": " + error.what());
  }
}

Node Node::load(const std::filesystem::path& file, const std::string& folder) {
  return parse(rt::readFile(file), folder, file.filename());
}

const Node* Node::find(std::string_view childKey) const {
  if (kind == Map)
    for (const Node& child : children)
      if (child.key == childKey) return &child;
  return nullptr;
}

Node* Node::find(std::string_view childKey) {
  return const_cast<Node*>(std::as_const(*this).find(childKey));
}

const Node& Node::need(std::string_view childKey) const {
  const Node* child = find(childKey);
  if (!child) fail(std::string(childKey) + " is missing");
  return *child;
}

// Null elements vanish and inner lists dissolve: [[1, 2], ~, 3] gives three pointers. They point
// into this node, which must outlive them.
std::vector<const Node*> Node::elements() const {
  if (kind == Null) return {};
  if (kind != List) return {this};
  std::vector<const Node*> all;
  for (const Node& child : children)
    for (const Node* element : child.elements()) all.push_back(element);
  return all;
}

const std::string& Node::word() const {
  if (kind != Scalar) fail(key + " should be a single value");
  return text;
}

std::string Node::words() const {
  std::string all;
  for (const Node* element : elements()) all += (all.empty() ? "" : " ") + element->word();
  return all;
}

float Node::number() const {
  float value = 0;
  const char* end = word().data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12px" fails. An empty text stops at its end too and is
  // caught by the error code.
  if (stop != end || error != std::errc()) fail('"' + text + "\" is not a number");
  return value;
}

int Node::integer() const {
  const float value = number();
  // 2.5 fails here, while 3.0 passes as 3.
  if (value != static_cast<int>(value)) fail(text + " is not a whole number");
  return static_cast<int>(value);
}

bool Node::flag() const {
  if (word() != "true" && text != "false") fail(key + " should be true or false");
  return text == "true";
}

std::vector<float> Node::numbers(std::size_t least, std::size_t most) const {
  std::vector<float> values;
  for (const Node* element : elements()) values.push_back(element->number());
  if (values.size() < least || values.size() > most)
    fail(key + " should have " + std::to_string(most) + " numbers");
  return values;
}

const std::vector<Node>& Node::fields() const {
  if (kind != Map && kind != Null) fail("a map is expected here");
  return children;
}

}  // namespace bake
