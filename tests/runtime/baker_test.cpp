#include "runtime/archive.h"
#include "tests/runtime/scene_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Baker, NamesEachMistake) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {"a: {items: [{draw: bx}]}", "scene.yaml:1: there is no drawing bx"},
      {"a: {items: [{clip: b}]}", "no clip class b"},
      {"a: {items: [{clip: a}]}", "a holds itself"},
      {"a: {frames: 3, items: [{draw: box, keys: {4: {rot: 1}}}]}", "no frame 4"},
      {"a: {poses: {up: }, over: [{draw: box, on: down}]}", "no frame down"},
      {"a: {items: [{draw: box, colour: red}]}", "colour"},
      {"a: {items: [{draw: box, at: [1]}]}", "at should have 2 numbers"},
      {"a: {items: [{like: b}]}", "no template b"},
      {"a: {items: [{draw: $what}]}", "nothing fills $what"},
  };
  for (const auto& [clip, message] : kMistakes)
    EXPECT_THAT([clip = clip] { bakeText("clips: {" + std::string(clip) + "}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST(Baker, WritesOutTemplatesBlanksAndRows) {
  const rt::Art art = bakeText(R"(
    templates:
      moods: {normal$of: , tense$of: }
      tag: {$size: 1, name: tag$size, hit: [0, 0, $size, $size]}
    clips:
      a:
        poses: {blank: , like: moods, last: }
        $of: cap
        items: [{like: tag, each: [{}, {$size: 2}, {name: own}]}]
  )");
  const rt::ClipClass& clip = art.clips[art.findClip("a")];
  EXPECT_EQ(clip.frameOf("tensecap"), 3);
  EXPECT_EQ(clip.frameOf("last"), 4);
  std::vector<std::string> names;
  for (const rt::Placement& placement : clip.placements) names.push_back(placement.name);
  EXPECT_THAT(names, testing::ElementsAre("tag1", "tag2", "own"));
}

TEST(Baker, APackThatWasCutShortIsRefused) {
  rt::Art art = bakeText("clips: {a: {poses: {up: {draw: box}}}}");
  const std::filesystem::path file = testing::TempDir() + "cut-" + std::to_string(getpid());
  rt::savePack(file, art);
  EXPECT_EQ(rt::loadPack<rt::Art>(file).clips[0].frameOf("up"), 1);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
  EXPECT_THAT([&] { rt::loadPack<rt::Art>(file); },
              ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
  std::filesystem::remove(file);
}

}  // namespace
