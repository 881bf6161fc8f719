/*
 * Turns parsed scene files into the characters and clips of the art. Definitions of all files are
 * first pooled by section, then read in order of need: templates, the parts of the cast,
 * characters, clip names and clip bodies. Mistakes are gathered on the way and thrown together, by
 * which time the art may already be partly filled.
 */
#include "tools/bake/scenes/bake.h"

#include "tools/bake/scenes/clips.h"
#include "tools/bake/scenes/templates.h"

namespace bake {

void bakeScenes(rt::Art& art, const std::vector<Node>& files) {
  std::map<std::string, std::vector<Node>> sections;
  for (const Node& file : files)
    for (const Node& section : file.fields())
      for (const Node& definition : section.fields()) sections[section.key].push_back(definition);

  std::string mistakes;
  // A definition that fails is passed over and the next one read, so one mistake can lead to
  // others: a character that failed is missing when the clips ask for it.
  const auto forSection = [&](const std::string& name, auto read) {
    for (const Node& definition : sections[name]) try {
        read(definition);
      } catch (const std::exception& error) {
        mistakes += error.what() + (" (in " + definition.key + ")\n");
      }
  };

  Templates templates;
  forSection("templates", [&](const Node& definition) { templates.add(definition); });
  Repertoire repertoire;
  // Each of these sections gets its entry even if no file has it. Actor relies on that, since it
  // looks sections up with at(), which throws for a missing one.
  for (const char* section : {"rigs", "wardrobe", "faces", "shapes", "motions"}) {
    auto& definitions = repertoire[section];
    forSection(section, [&](const Node& definition) {
      if (!definitions.emplace(definition.key, templates.expand(definition)).second)
        definition.fail("there is one of this name already");
    });
  }
  Troupe troupe;
  // Actors keep a reference to the repertoire, and they go on reading from it while the clips are
  // read.
  forSection("characters", [&](const Node& definition) {
    troupe.try_emplace(definition.key, art, repertoire, definition);
  });
  // All names first, so that a clip may use one that is written later.
  forSection("clips", [&](const Node& definition) {
    if (art.findClip(definition.key) >= 0) definition.fail("there is such a clip class already");
    art.clips.push_back({.name = definition.key});
  });
  forSection("clips", [&](const Node& definition) {
    readClip(art, troupe, art.findClip(definition.key), templates.expand(definition));
  });

  if (!mistakes.empty()) throw std::runtime_error(mistakes);
  // Waits until all bodies are read, because a clip may hold one that is written after it.
  checkNoClipHoldsItself(art);
}

}  // namespace bake
