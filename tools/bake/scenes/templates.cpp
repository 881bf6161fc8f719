/*
 * Expands scene data by laying templates, rows and blanks over each other until plain nodes are
 * left. Definitions are stored under their folder and name, and have to be added before a node
 * that names them is expanded. Expansion walks down the tree with a scope that is copied at each
 * map and template, so blanks reach inwards but never leak to siblings. Where two maps meet they
 * merge field by field; otherwise the later node replaces the earlier.
 */
#include "tools/bake/scenes/templates.h"

#include <ranges>

namespace bake {
namespace {

void overlay(Node& base, const Node& over);

// A field laid on a list of items goes to each of them.
void overlayField(Node& base, const Node& field) {
  if (base.kind == Node::List) {
    for (Node& element : base.children) overlayField(element, field);
  } else if (Node* existing = base.find(field.key)) {
    overlay(*existing, field);
  } else {
    base.children.push_back(field);
  }
}

void overlay(Node& base, const Node& over) {
  if (base.kind == Node::Map && over.kind == Node::Map) {
    for (const Node& field : over.children) overlayField(base, field);
  } else {
    // The replacement brings its own line and folder, so errors and name lookups follow the place
    // that won. Only the key stays, because it is the field's name in the map around it.
    std::string key = base.key;
    base = over;
    base.key = key;
  }
}

}  // namespace

std::vector<std::string> lookupOrder(const Node& name, const std::string& sceneFolder) {
  const std::string& word = name.word();
  // For lamp written in folder street and used by a scene in park: lamp, street/lamp, park/lamp,
  // common/lamp. The bare word lets a name with its folder written out match as it stands.
  return {word, name.folder + "/" + word, sceneFolder + "/" + word, "common/" + word};
}

void Templates::add(const Node& definition) {
  if (!templates_.emplace(definition.folder + "/" + definition.key, definition).second)
    definition.fail("there is a template " + definition.key + " in this folder already");
}

Node Templates::expand(const Node& node, const Scope& scope, bool isTemplate) const {
  Node result = node.kind == Node::Map      ? expandMap(node, scope, isTemplate)
                : node.kind == Node::Scalar ? fillBlanks(node, scope)
                                            : node;
  if (node.kind == Node::List)
    for (Node& element : result.children) element = expand(element, scope);
  // A blank's value arrives with the blank's own key, such as $size, so the field's key is put
  // back.
  result.key = node.key;
  return result;
}

Node Templates::expandMap(const Node& map, Scope scope, bool isTemplate) const {
  Node result{.kind = Node::Map, .where = map.where, .folder = map.folder};

  if (const Node* each = map.find("each")) {
    result.kind = Node::List;
    // A scalar here can be a blank that stands for the list of rows. Rows written out are left
    // alone, as their blanks are filled when each copy is expanded.
    const Node rows = each->kind == Node::Scalar ? expand(*each, scope) : *each;
    for (const Node* row : rows.elements()) {
      Node copy = map;
      std::erase_if(copy.children, [](const Node& field) { return field.key == "each"; });
      for (const Node& field : row->fields()) overlayField(copy, field);
      result.children.push_back(expandMap(copy, scope, isTemplate));
    }
    return result;
  }

  // `$name: value` fills a blank, unless the name is itself a blank that stands for a pose's label.
  const auto setsBlank = [&](const Node& field) {
    return field.key.starts_with('$') && map.key != "poses" && map.key != "keys";
  };
  // What a template says of its own blanks is only their default.
  for (const Node& field : map.children)
    if (setsBlank(field) && !(isTemplate && scope.blanks.contains(field.key)))
      scope.blanks[field.key] = expand(field, scope);

  // Fields keep the order in which they were written, and the map's own win.
  std::vector<Node> own;
  for (const Node& field : map.children) {
    if (field.key == "like") {
      for (const Node names = expand(field, scope); const Node* name : names.elements())
        overlay(result, expandTemplate(*name, scope));
    } else if (!setsBlank(field)) {
      Node& value = own.emplace_back(expand(field, scope));
      value.key = fillBlanks({Node::Scalar, {}, field.key, {}, field.where, {}}, scope).word();
      // Holds the field's place in the order; the value is laid on again after the templates. With
      // at: 1 before a template that says at: 5 and scale: 2, at turns 5, then 1 again, and still
      // stands before scale.
      if (result.kind == Node::Map && !result.find(value.key)) result.children.push_back(value);
    }
  }
  for (const Node& field : own) overlayField(result, field);
  return result;
}

Node Templates::expandTemplate(const Node& name, Scope scope) const {
  constexpr int kDeepest = 40;
  // Each call counts in its own copy of the scope, so this limits nesting, not the number of
  // templates used.
  if (++scope.depth > kDeepest) name.fail("the template " + name.text + " takes itself in");
  for (const std::string& candidate : lookupOrder(name, scope.sceneFolder))
    if (const auto found = templates_.find(candidate); found != templates_.end())
      return expand(found->second, scope, true);
  name.fail("there is no template " + name.text);
}

Node Templates::fillBlanks(Node scalar, const Scope& scope) {
  // A scalar that is nothing but a blank may become a list or a map. Inside a longer text the
  // value must be a single word or null, which leaves nothing.
  if (const auto whole = scope.blanks.find(scalar.text); whole != scope.blanks.end())
    return whole->second;
  // Backwards, so that $pen is tried after $pencil.
  for (const auto& [blank, value] : scope.blanks | std::views::reverse)
    for (std::size_t at; (at = scalar.text.find(blank)) != std::string::npos;)
      scalar.text.replace(at, blank.size(), value.kind == Node::Null ? "" : value.word());
  if (scalar.text.find('$') != std::string::npos) scalar.fail("nothing fills " + scalar.text);
  return scalar;
}

}  // namespace bake
