/*
 * Checks what the baker makes of short scene texts, and that a saved pack is loaded only when it
 * is sound. bakeText turns a text into art or throws, and the first two tests look at its messages
 * and at the clips it wrote out. The last one takes such art through savePack and loadPack, first
 * undamaged, then cut short, then with one bad value at a time.
 */
#include "runtime/archive.h"
#include "tests/runtime/scene_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Baker, NamesEachMistake) {
  // Each row is the inside of a "clips: {...}" map and a part of the message it must cause; the
  // first also asks for the file and line.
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
  // The template's two poses land between the clip's own, with $of filled by "cap": blank is frame
  // 1, normalcap 2, tensecap 3 and last 4. Each row of the tag makes one item: the empty one keeps
  // the default size 1, the second sets 2, and the third replaces the name outright.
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

TEST(Baker, APackThatWasCutShortOrDamagedIsRefused) {
  rt::Art art = bakeText(R"(clips: {
    a: {poses: {up: {draw: box}}, items: [{clip: b, name: inner}, {draw: box, loop: 4}]},
    b: {}})");
  // The process number keeps test processes that run at the same time out of each other's file.
  const std::filesystem::path file = testing::TempDir() + "pack-" + std::to_string(getpid());
  rt::savePack(file, art);
  // Loading it undamaged first shows that the refusals below come from the damage.
  EXPECT_EQ(rt::loadPack<rt::Art>(file).clips[0].frameOf("up"), 1);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
  EXPECT_THAT([&] { rt::loadPack<rt::Art>(file); },
              ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));

  using Damage = void (*)(rt::Art&);
  // Each value is wrong in itself, though the file around it is well formed. There are two clips,
  // a and b, so an index of 2 is the first past the end.
  const std::pair<const char*, Damage> kDamages[] = {
      {"a placement's kind",
       [](rt::Art& a) { a.clips[0].placements[0].kind = rt::Placement::Kind(9); }},
      {"a clip's index", [](rt::Art& a) { a.clips[0].placements[0].clip = 2; }},
      {"a drawing's sprite",
       [](rt::Art& a) { a.clips[0].placements[1].tracks[0].keys[0].numbers[0] = 1; }},
      {"a loop's length", [](rt::Art& a) { a.clips[0].placements[1].loop = 0; }},
      {"a label's frame", [](rt::Art& a) { a.clips[0].labels[0].frame = 9; }},
      {"a sprite's sheet", [](rt::Art& a) { a.sprites[0].sheet = -1; }},
  };
  for (const auto& [what, damage] : kDamages) {
    SCOPED_TRACE(what);
    // A fresh copy each time, so that one damage cannot hide behind an earlier one.
    rt::Art damaged = art;
    damage(damaged);
    // The checksum is made for the damaged art and fits it, which leaves the refusal to the checks
    // on the values.
    rt::savePack(file, damaged);
    EXPECT_THAT([&] { rt::loadPack<rt::Art>(file); },
                ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
  }
  std::filesystem::remove(file);
}

}  // namespace
