/*
 * Turns the top-level groups of an SVG file that have ids into images, each placed relative to its
 * own origin, the pivot. The document is first checked for broken references, then edited in
 * memory: it gets a wide page centred on the origin, and the groups lose their transforms. librsvg
 * loads the result once, and each group is rendered from it by id, converted from cairo's pixels
 * and cut to its ink. A failure on the way throws, so no partial list is returned.
 */
#include "tools/bake/sheet/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace bake {
namespace {

// The page is replaced by one with room on every side of the pivot.
constexpr int kReach = 2000;
constexpr RsvgRectangle kPage{-kReach, -kReach, 2 * kReach, 2 * kReach};

// `error` is a reference because callers pass it beside the very call that sets it, and arguments
// may be evaluated in either order. By value, it could be read while still null.
void check(bool succeeded, GError* const& error) {
  if (!succeeded) throw std::runtime_error(error ? error->message : "cannot be rendered");
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// A misspelt reference would otherwise just leave a hole in the picture.
void checkReferences(const pugi::xml_document& document) {
  std::set<std::string> ids;
  for (auto found : document.select_nodes("//@id"))
    if (std::string id = found.attribute().value(); !ids.insert(id).second)
      throw std::runtime_error("the id " + id + " is used twice");
  // This needs a second pass, since a reference may come before the element that it names.
  for (auto found : document.select_nodes("//@*")) {
    const std::string name = found.attribute().name(), value = found.attribute().value();
    std::string id;
    if (name.ends_with("href") && value.starts_with('#')) id = value.substr(1);
    // In "url(#glow)" the bracket is at 9, so 9 - 5 = 4 characters are taken from 5 on: "glow".
    if (value.starts_with("url(#")) id = value.substr(5, value.find(')') - 5);
    if (!id.empty() && !ids.contains(id)) throw std::runtime_error("nothing has the id " + id);
  }
}

Image fromCairo(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  for (Pixel& pixel : image.pixels) {
    // Cairo's colours are premultiplied, with alpha in the top byte. Dividing by alpha undoes
    // that, and adding half of it first rounds to the nearest: a stored 64 under alpha 128 gives
    // (64 * 255 + 64) / 128 = 128. Under alpha 0 nothing is divided and the pixel stays clear.
    const std::uint32_t value = *argb++, alpha = value >> 24;
    const auto channel = [&](int shift) {
      return static_cast<std::uint8_t>((((value >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    if (alpha) pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
  }
  return image;
}

void cutToInk(RenderedDrawing& drawing) {
  const Image& image = drawing.image;
  // The bounds start inside out, and `right` and `bottom` are exclusive, so a `right` that is
  // still 0 means that no ink was found.
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  if (right == 0) throw std::runtime_error("the drawing " + drawing.id + " is empty");
  Image ink(right - left, bottom - top);
  ink.paste(image, -left, -top);
  drawing.image = std::move(ink);
  drawing.left += left;
  drawing.top += top;
}

RenderedDrawing render(RsvgHandle* svg, const std::string& id, float density) {
  constexpr int kSlack = 6;  // points, for blurs and the overhang of letters
  const std::string layer = "#" + id;
  GError* error = nullptr;
  RsvgRectangle ink, logical;
  const RsvgRectangle viewport{0, 0, kPage.width, kPage.height};
  check(rsvg_handle_get_geometry_for_layer(svg, layer.c_str(), &viewport, &ink, &logical, &error),
        error);
  // The geometry is measured from the page's corner, and the pivot lies kReach from it. With ink.x
  // at 1990 and density 2, left is (1990 - 2000 - 6) * 2 = -32, so the pivot falls on column 32 of
  // the surface.
  const int left = std::floor((ink.x - kReach - kSlack) * density);
  const int top = std::floor((ink.y - kReach - kSlack) * density);

  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (ink.width + 2 * kSlack) * density,
                                 (ink.height + 2 * kSlack) * density),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()),
                                                           cairo_destroy);
  // The shift comes before the scale, so that it counts in whole pixels and not in points.
  cairo_translate(cairo.get(), -left, -top);
  cairo_scale(cairo.get(), density, density);
  check(rsvg_handle_render_layer(svg, cairo.get(), layer.c_str(), &kPage, &error), error);

  RenderedDrawing drawing{id, density, fromCairo(surface.get()), left, top};
  cutToInk(drawing);
  return drawing;
}

}  // namespace

std::vector<RenderedDrawing> renderDrawings(const std::filesystem::path& file) {
  pugi::xml_document document;
  // Blanks between pieces of text can show in the picture, so they are kept here, and format_raw
  // adds none on saving.
  if (const auto result =
          document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
      !result)
    throw std::runtime_error(result.description() + (" at byte " + std::to_string(result.offset)));
  checkReferences(document);

  const pugi::xml_node page = document.child("svg");
  const std::string from = std::to_string(-kReach), size = std::to_string(2 * kReach);
  setAttribute(page, "width", size);
  setAttribute(page, "height", size);
  setAttribute(page, "viewBox", from + " " + from + " " + size + " " + size);
  const auto groups = page.select_nodes("g[@id]");
  // A group's transform only places it on the page; without it, the group's own origin is the
  // pivot.
  for (auto group : groups) group.node().remove_attribute("transform");

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.view().data()),
                                text.view().size(), &error),
      g_object_unref);
  check(svg != nullptr, error);

  std::vector<RenderedDrawing> drawings;
  for (auto group : groups)
    drawings.push_back(render(svg.get(), group.node().attribute("id").value(),
                              group.node().attribute("data-density").as_float(2)));
  if (drawings.empty()) throw std::runtime_error("no top-level group has an id");
  return drawings;
}

}  // namespace bake
