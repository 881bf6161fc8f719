#pragma once

#include <functional>

#include "game/level/bubble.h"

namespace game {

// One thing that the story asks of the player, from the guide hand's first hint to what follows.
// Zones are given by their path in the level, since a hit area comes and goes with its pose.
class Request {
 public:
  using Action = std::function<void()>;

  Request(Bubble* bubble, std::string_view id) : bubble_(bubble), id_(id) {}

  // The guide hand's frames while the bubble asks and while the copy is carried; 0 leaves it be.
  Request& guide(int take, int bring = 0) { return set(takeFrame_, take).set(bringFrame_, bring); }

  // Met by a press of that name inside the zone.
  Request& tap(std::string_view press, std::string_view zone) {
    return set(press_, press).set(zone_, zone);
  }
  // Met by dropping the copy where it overlaps the zone.
  Request& bring(rt::Clip* copy, std::string_view zone) {
    return set(copy_, copy).set(zone_, zone);
  }
  // The copy comes from a press of that name, and only while it is asked for. Without a home it
  // stays in hand until it is dropped right.
  Request& takenFrom(std::string_view press, rt::Clip* home = nullptr) {
    return set(press_, press).set(home_, home);
  }
  // Somebody is carried off: the body goes blank, the bubble hides, and the zone takes presses.
  Request& lifting(std::string_view press, rt::Clip* body) {
    return set(press_, press).set(lifted_, body);
  }
  // The body that is lifted will not be needed again, and leaves the stage.
  Request& forGood() { return set(forGood_, true); }

  // Decides, in the bubble's place, whether it can be met now.
  Request& when(std::function<bool()> test) { return set(when_, std::move(test)); }
  // A level's first request gives the bar a head start in place of a happy window.
  Request& opensLevel() { return set(opensLevel_, true); }

  Request& onPick(Action action) { return set(onPick_, std::move(action)); }
  // These two run whenever the guide hand is set.
  Request& whileAsked(Action action) { return set(whileAsked_, std::move(action)); }
  Request& whileCarried(Action action) { return set(whileCarried_, std::move(action)); }
  Request& then(Action action) { return set(then_, std::move(action)); }

 private:
  friend class Level;

  Request& set(auto& field, auto value) {
    field = std::move(value);
    return *this;
  }

  bool asked() const { return bubble_ && bubble_->asks(id_); }
  bool answerable() const { return when_ ? when_() : lifted_ ? bubble_->standsAt(id_) : asked(); }

  Bubble* bubble_;
  std::string_view id_, press_;
  std::string zone_;
  int takeFrame_ = 0, bringFrame_ = 0;
  rt::Clip *copy_ = nullptr, *home_ = nullptr, *lifted_ = nullptr;
  bool forGood_ = false, opensLevel_ = false;
  std::function<bool()> when_;
  Action onPick_, whileAsked_, whileCarried_, then_;
};

}  // namespace game
