#pragma once

#include <map>

#include "runtime/display_object.h"

namespace rt {

class TextField;

// A frame given by its number or by its label.
struct Frame {
  Frame(int number) : number(number) {}
  Frame(const char* label) : label(label) {}
  Frame(std::string_view label) : label(label) {}
  Frame(const std::string& label) : label(label) {}

  // Its number in that class; 0 if the class lacks it.
  int in(const ClipClass& clipClass) const;
  std::string describe() const;

  int number = 0;
  std::string_view label;
};

// A display object with children and a timeline. The timeline's rules are in ARCHITECTURE.md.
class Clip : public DisplayObject {
 public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  explicit Clip(Stage& stage);
  // Throws if the art has no such class.
  Clip(Stage& stage, std::string_view className);
  Clip(Stage& stage, const ClipClass& clipClass);
  ~Clip() override;

  bool mouseChildren = true;
  bool buttonMode = false;  // shows the hand cursor

  // Children. One that is removed lives on until the tick or the dispatch is over.
  const Children& children() const { return children_; }
  void addChild(std::shared_ptr<DisplayObject> child);
  void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
  void removeChild(const DisplayObject* child);  // nothing happens if it is not one
  void raise(const DisplayObject* child);        // above all the others
  bool contains(const DisplayObject* child) const { return child && child->parent() == this; }
  DisplayObject* getChildByName(std::string_view childName) const;
  // A path is instance names joined by dots. `find` gives null where the other two throw.
  Clip* find(std::string_view path) const;
  Clip* child(std::string_view path) const;
  TextField* textField(std::string_view childName) const;

  // Timeline. A send to a frame that is not there is reported and changes nothing.
  const ClipClass& clipClass() const { return class_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return class_.frames; }
  std::string_view currentLabel() const { return class_.labelAt(frame_); }
  bool isAt(std::string_view label) const { return currentLabel() == label; }
  bool isPlaying() const { return playing_; }
  void play();
  void stop() { playing_ = false; }
  void gotoAndStop(Frame frame) { send(frame, false); }
  void gotoAndPlay(Frame frame) { send(frame, true); }
  // These stop at either end.
  void nextFrame() { gotoAndStop(std::min(frame_ + 1, totalFrames())); }
  void prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

  // Members by name, for callers that know this object only as a clip. `call` throws if it has
  // none.
  using Member = std::function<std::string(const std::string& argument)>;
  void expose(std::string member, Member body);
  void expose(std::string member, std::function<void()> body);
  bool hasMember(std::string_view member) const { return members_.contains(member); }
  std::string call(std::string_view member, const std::string& argument = {});

 protected:
  Rect contentBounds(const Matrix& toStage) const override;
  void paintContent(DrawList& list, const Brush& brush) const override;
  Hit hitContent(Point point) override;
  void followKeys(int time, bool all) override;

 private:
  friend class Stage;

  std::shared_ptr<DisplayObject> detach(const DisplayObject* child);
  std::shared_ptr<DisplayObject> create(const Placement& placement);
  bool isScenery() const;
  // What it draws takes no presses, at any depth; only its hit areas do.
  void takeOnlyHits();
  static void passOnlyHits(DisplayObject& child);
  std::string describe() const;

  void send(Frame frame, bool playOn);
  void step();
  void showTime(int time);
  void runScript();
  // Calls `visit` on this clip and all those inside it, in tree order.
  template <class Visit>
  void forEachClip(Visit&& visit) {
    visit(*this);
    for (auto& child : children_)
      if (child->isClip_) static_cast<Clip&>(*child).forEachClip(visit);
  }
  void runFirstScripts();

  const ClipClass& class_;
  Children children_;
  std::map<std::string, Member, std::less<>> members_;
  int frame_ = 1;
  int time_ = 0;  // what its placements go by: the frame, or for a group the time of its own keys
  int jump_ = 0;  // where its own script asked its next step to go
  bool playing_ = false;
  bool hitsOnly_ = false;
  bool newborn_ = true;     // its frame-1 script has not run yet
  long placedAt_;           // the tick in which it came into being or was last sent or played
  bool scriptDue_ = false;  // it has stepped, and that frame's script has not run yet
};

}  // namespace rt
