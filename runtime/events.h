#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;

enum class KeyCode { Other, Back };
enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

struct Event {
  // To every clip on the stage.
  static constexpr std::string_view kFrame = "frame";
  // To the object under the pointer, and from there upwards.
  static constexpr std::string_view kPress = "press", kMove = "move", kClick = "click",
                                    kRollOver = "rollOver", kLeave = "leave";
  // To the stage.
  static constexpr std::string_view kActivate = "activate", kDeactivate = "deactivate",
                                    kKeyDown = "keyDown",
                                    kOrientationChanging = "orientationChanging";

  std::string_view type;
  DisplayObject* target = nullptr;
  KeyCode key = KeyCode::Other;
  Orientation afterOrientation = Orientation::Default;
  bool defaultPrevented = false, stopped = false;

  void preventDefault() { defaultPrevented = true; }
  // No further listener hears of it, here or further up.
  void stopPropagation() { stopped = true; }
  // Empty when there is no target.
  std::string_view targetName() const;
};

// Something that listeners, tweens and drags may point at without keeping it alive.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  virtual ~Mortal() = default;

  std::weak_ptr<void> life() const;

 private:
  mutable std::shared_ptr<void> life_;
};

// A pointer that turns null when its object dies.
template <class T>
class Watch {
 public:
  Watch(T* object = nullptr) : object_(object) {
    if (object) life_ = object->life();
  }
  T* get() const { return life_.expired() ? nullptr : object_; }

 private:
  T* object_;
  std::weak_ptr<void> life_;
};

class EventDispatcher : public Mortal {
 public:
  using Handler = std::function<void(Event&)>;

  explicit EventDispatcher(Stage& stage) : stage_(stage) {}

  Stage& stage() const { return stage_; }

  // An owner has one listener of a type here: adding another changes nothing. It ends with its
  // owner. Listeners of a higher priority hear first; of the same, in the order of their coming.
  void addEventListener(std::string_view type, const Mortal* owner, Handler handler,
                        int priority = 0);
  template <class Owner, class Base>
  void addEventListener(std::string_view type, Owner* owner, void (Base::*method)(Event&),
                        int priority = 0) {
    addEventListener(
        type, owner, [owner, method](Event& event) { (owner->*method)(event); }, priority);
  }
  void removeEventListener(std::string_view type, const Mortal* owner);
  bool hasEventListener(std::string_view type) const;
  bool hasListeners() const { return !listeners_.empty(); }

  // Calls the listeners in the order of their coming. An error ends only the one that raised it.
  void dispatchEvent(Event& event);
  void dispatchEvent(std::string_view type);

 private:
  struct Listener {
    std::string type;
    Watch<const Mortal> owner;
    Handler handler;
    int priority;
  };

  Stage& stage_;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace rt
