// bake-scenes: all scene files and sheet indexes to the one pack that the game loads, and the
// backdrops composed of their still drawings.

#include <iostream>

#include "runtime/archive.h"
#include "tools/bake/scenes/bake.h"
#include "tools/bake/scenes/compose.h"
#include "tools/bake/sheet_index.h"

namespace {

// Appends one index to the art. A name that is already there stops the bake, even if both drawings
// come from the same index.
void addSheets(rt::Art& art, bake::SheetIndex index) {
  for (rt::Sprite& sprite : index.sprites) {
    if (art.findSprite(sprite.name) >= 0) throw std::runtime_error(sprite.name + " is drawn twice");
    // Sheet numbers count from the index's own first sheet. With 3 sheets in the art, 0 becomes 3,
    // so the new sheets may be appended only after this loop.
    sprite.sheet += art.sheets.size();
    art.sprites.push_back(sprite);
  }
  art.sheets.insert(art.sheets.end(), index.sheets.begin(), index.sheets.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: bake-scenes PACK ART_FOLDER [YAML | INDEX]...\n";
    return 2;
  }
  try {
    rt::Art art;
    std::vector<bake::Node> files;
    for (int i = 3; i < argc; ++i) {
      const std::filesystem::path path = argv[i];
      // The scene folder is the first step below ART_FOLDER: ART_FOLDER/street/day.yaml belongs to
      // street.
      if (path.extension() == ".yaml")
        files.push_back(bake::Node::load(path, *path.lexically_relative(argv[2]).begin()));
      else
        addSheets(art, rt::loadPack<bake::SheetIndex>(path));
    }
    // Runs after all arguments are read, so their order does not decide which drawings a scene can
    // find.
    bake::bakeScenes(art, files);
    const std::filesystem::path pack = argv[1];
    bake::composeBackdrops(art, pack.parent_path(), "composed.sheet");
    rt::savePack(pack, art);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
