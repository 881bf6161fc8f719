#pragma once

#include <gmock/gmock.h>

#include "platform/windowless_device.h"
#include "runtime/stage.h"
#include "tools/bake/scenes/bake.h"

// Art from a few lines of scene data. Its one drawing is "box", 20 points square about its pivot.
inline rt::Art bakeText(const std::string& yaml) {
  rt::Art art;
  art.sheets.push_back({.file = "test.sheet", .width = 20, .height = 20});
  art.sprites.push_back(
      {.name = "test/box", .pixels = {0, 0, 20, 20}, .bounds = {-10, -10, 20, 20}});
  bake::bakeScenes(art, {bake::Node::parse(yaml, "test", "scene.yaml")});
  return art;
}

class SceneTest : public testing::Test {
 protected:
  void bake(const std::string& clips) { art = bakeText("clips:" + clips); }

  rt::Clip& show(std::string_view className) {
    const auto clip = std::make_shared<rt::Clip>(stage, className);
    stage.root().addChild(clip);
    return *clip;
  }

  void tick(int count = 1) {
    while (count-- > 0) stage.tick();
  }

  // A script or a listener that writes down that it ran.
  auto note(std::string what) {
    return [this, what](auto&) { notes.push_back(what); };
  }

  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }
  std::vector<std::string> errors() {
    return device.logged(platform::WindowlessDevice::Entry::Error);
  }

  rt::Art art;
  platform::WindowlessDevice device;
  rt::Stage stage{art, device, 1};
  std::vector<std::string> notes;
};
