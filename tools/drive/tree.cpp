/*
 * Turns a clip and what is inside it into nested JSON. describeTree recurses through child clips
 * and adds text fields as leaves; other children are left out. Both kinds of node start from the
 * same describeObject fields, then gain their own, and floats pass through tidy so that the output
 * stays short.
 */
#include "tools/drive/tree.h"

#include <cxxabi.h>

#include "runtime/text_field.h"

namespace tools {
namespace {

// Its class in the art or, for a clip that has none there, in the code.
std::string classOf(const rt::Clip& clip) {
  if (!clip.clipClass().name.empty()) return clip.clipClass().name;
  // The demangled name is allocated with malloc, hence std::free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> qualified(
      abi::__cxa_demangle(typeid(clip).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = qualified.get();
  // "game::Door" gives "Door". Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

Json describeObject(const rt::DisplayObject& object, std::string_view className) {
  const rt::Rect box = object.bounds();
  return {
      {"name", object.name},
      {"class", className},
      {"visible", object.visible},
      {"alpha", tidy(object.alpha)},
      {"x", tidy(object.x)},
      {"y", tidy(object.y)},
      {"scaleX", tidy(object.scaleX)},
      {"bounds", box.empty() ? Json() : Json{tidy(box.x), tidy(box.y), tidy(box.w), tidy(box.h)}},
      {"children", Json::array()}};
}

Json describeText(const rt::TextField& field) {
  Json node = describeObject(field, "TextField");
  node["text"] = field.text();
  return node;
}

}  // namespace

// Rounds to four decimals, in double: 0.6f times 1e4 is about 6000.0002, which becomes 6000 and
// then 0.6.
double tidy(float value) { return std::round(value * 1e4) / 1e4; }

Json describeTree(const rt::Clip& clip) {
  Json node = describeObject(clip, classOf(clip));
  node["frame"] = clip.currentFrame();
  node["label"] = clip.currentLabel().empty() ? Json() : Json(clip.currentLabel());
  for (const auto& child : clip.children()) {
    if (const auto* inner = dynamic_cast<const rt::Clip*>(child.get()))
      node["children"].push_back(describeTree(*inner));
    else if (const auto* field = dynamic_cast<const rt::TextField*>(child.get()))
      node["children"].push_back(describeText(*field));
  }
  return node;
}

}  // namespace tools
