#pragma once

#include "runtime/clip.h"

namespace game {

// A speech bubble. The label of its inner clip is the request; hiding it changes neither.
class Bubble {
 public:
  // `waiting` is the flag of the child whose bubble it is, if any.
  explicit Bubble(rt::Clip* clip, bool* waiting = nullptr) : clip_(clip), waiting_(waiting) {}

  rt::Clip* operator->() const { return clip_; }

  std::string_view request() const { return picture().currentLabel(); }
  bool ready() const { return clip_->isAt("end"); }
  // Ready with that request, even if a pick has hidden it.
  bool standsAt(std::string_view id) const { return ready() && request() == id; }
  bool asks(std::string_view id) const { return clip_->visible && standsAt(id); }

  void open(std::string_view id);
  // Changes the picture now, and opens on the fifth call of `playDelay`.
  void openSoon(std::string_view id);
  void playDelay();
  // The request has been met.
  void dismiss();

 private:
  rt::Clip& picture() const { return *clip_->child("hint"); }
  void popUp();

  rt::Clip* clip_;
  bool* waiting_;
  bool hintBubble = false;  // an opening is due
  int hintCount = 0;
};

}  // namespace game
