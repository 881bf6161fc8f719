#pragma once

#include <unordered_map>

#include "runtime/clip.h"

namespace rt {

// The behaviour that the code gives to the art's clip classes.
class Scripts {
 public:
  using Script = std::function<void(Clip&)>;

  class Entry {
   public:
    // Scripts on one frame run in the order of their adding.
    Entry& at(Frame frame, Script script);
    // Wherever the art places this class, a T is made; its constructor takes the stage.
    template <class T>
    Entry& is() {
      make_ = [](Stage& stage) -> std::shared_ptr<Clip> { return std::make_shared<T>(stage); };
      return *this;
    }
    // Null if the art has no such class.
    const ClipClass* clipClass() const { return class_; }

   private:
    friend class Scripts;

    Stage* stage_ = nullptr;
    const ClipClass* class_ = nullptr;
    std::multimap<int, Script> scripts_;
    std::shared_ptr<Clip> (*make_)(Stage&) = nullptr;
  };

  explicit Scripts(Stage& stage) : stage_(stage) {}

  // A class or a frame that the art lacks is reported at once.
  Entry& clip(std::string_view className);

  bool has(const ClipClass& clipClass) const { return entries_.contains(&clipClass); }
  std::shared_ptr<Clip> instantiate(const ClipClass& clipClass) const;
  // Runs the scripts of the frame on which the clip stands.
  void run(Clip& clip);
  // The clip whose script is the innermost one running.
  const Clip* running() const { return running_; }

 private:
  Stage& stage_;
  std::unordered_map<const ClipClass*, Entry> entries_;
  const Clip* running_ = nullptr;
};

}  // namespace rt
