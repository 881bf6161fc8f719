// A clip as a container: its children, its picture and the way of a press through it.

#include "runtime/clip.h"

#include <ranges>

#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {
namespace {

// Clips keep a reference to their class, so the one shared by clips without art must last as long
// as the program.
const ClipClass kEmptyClass;

// The result points into the art's list, so the art must outlive the clip and the list must not be
// resized meanwhile.
const ClipClass& classNamed(const Art& art, std::string_view name) {
  const int index = art.findClip(name);
  if (index < 0) throw std::runtime_error("there is no clip class " + std::string(name));
  return art.clips[index];
}

}  // namespace

Clip::Clip(Stage& stage) : Clip(stage, kEmptyClass) {}

Clip::Clip(Stage& stage, std::string_view className)
    : Clip(stage, classNamed(stage.art(), className)) {}

Clip::Clip(Stage& stage, const ClipClass& clipClass) : DisplayObject(stage), class_(clipClass) {
  isClip_ = true;
  name = stage.nextInstanceName();
  mouseEnabled = class_.presses.self;
  mouseChildren = class_.presses.children;
  buttonMode = class_.presses.button;
  hitsOnly_ = class_.presses.hitsOnly;
  playing_ = class_.plays;
  placedAt_ = stage.ticks();
  // A group has no timeline of its own; it waits for the time that its placement gives it.
  if (!class_.group) showTime(1);
}

Clip::~Clip() {
  // Children are shared and may outlive this clip, so they must not keep a pointer to it.
  for (auto& child : children_) child->parent_ = nullptr;
}

void Clip::addChild(std::shared_ptr<DisplayObject> child) {
  addChildAt(std::move(child), children_.size());
}

void Clip::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
  // The old parent may be this very clip, and then the list shrinks before the insertion. Adding
  // the top one of three children again asks for index 3, but only two are left, so the index is
  // cut to 2.
  if (child->parent_) child->parent_->detach(child.get());
  child->parent_ = this;
  children_.insert(children_.begin() + std::min(index, children_.size()), child);
  // Comes last, when the child is in its place. The argument still holds the child, so it survives
  // even if a script removes it.
  if (child->isClip_ && onStage()) static_cast<Clip&>(*child).runFirstScripts();
}

// The child must be in the list, since the search result is used unchecked; callers make sure of
// it through its parent pointer. Ownership passes to the caller.
std::shared_ptr<DisplayObject> Clip::detach(const DisplayObject* child) {
  const auto place = std::ranges::find(children_, child, &Children::value_type::get);
  auto detached = std::move(*place);
  children_.erase(place);
  detached->parent_ = nullptr;
  return detached;
}

void Clip::removeChild(const DisplayObject* child) {
  // The stage takes over the detached child, so that code still running inside it does not lose
  // its object.
  if (contains(child)) stage().retire(detach(child));
}

void Clip::raise(const DisplayObject* child) {
  const auto place = std::ranges::find(children_, child, &Children::value_type::get);
  // Raising B in A, B, C, D gives A, C, D, B; the others keep their order.
  if (place != children_.end()) std::rotate(place, place + 1, children_.end());
}

DisplayObject* Clip::getChildByName(std::string_view childName) const {
  for (auto& child : children_)
    if (child->name == childName) return child.get();
  return nullptr;
}

Clip* Clip::find(std::string_view path) const {
  const auto dot = path.find('.');
  // For "a.b.c" this finds "a" and passes on "b.c". Without a dot, substr takes the whole path. If
  // the lowest child of that name is no clip, the result is null, even if a clip of the same name
  // lies above it.
  auto* first = dynamic_cast<Clip*>(getChildByName(path.substr(0, dot)));
  return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Clip* Clip::child(std::string_view path) const {
  if (Clip* found = find(path)) return found;
  throw std::runtime_error(describe() + " has no clip " + std::string(path));
}

TextField* Clip::textField(std::string_view childName) const {
  if (auto* found = dynamic_cast<TextField*>(getChildByName(childName))) return found;
  throw std::runtime_error(describe() + " has no text field " + std::string(childName));
}

std::string Clip::describe() const {
  return class_.name.empty() ? name : name + " (" + class_.name + ")";
}

void Clip::expose(std::string member, Member body) {
  // Exposing a name again replaces the earlier body.
  members_[std::move(member)] = std::move(body);
}

void Clip::expose(std::string member, std::function<void()> body) {
  expose(std::move(member), [body = std::move(body)](const std::string&) {
    body();
    return std::string();
  });
}

std::string Clip::call(std::string_view member, const std::string& argument) {
  const auto found = members_.find(member);
  if (found == members_.end())
    throw std::runtime_error(describe() + " has no member " + std::string(member));
  return found->second(argument);
}

Rect Clip::contentBounds(const Matrix& toStage) const {
  Rect all;
  // Each child is measured on the stage before joining. Turning one joined box instead would make
  // it larger than the content.
  for (auto& child : children_) all = all.joined(child->boundsUnder(toStage * child->matrix()));
  return all;
}

void Clip::paintContent(DrawList& list, const Brush& brush) const {
  for (auto& child : children_) child->paint(list, brush);
}

void Clip::takeOnlyHits() {
  hitsOnly_ = true;
  for (auto& child : children_) passOnlyHits(*child);
}

// Clips pass the rule on to their own children. Anything else loses its presses unless the art
// placed it as a hit area, so a child added by code without a placement loses them too.
void Clip::passOnlyHits(DisplayObject& child) {
  if (child.isClip_)
    static_cast<Clip&>(child).takeOnlyHits();
  else if (!child.placement() || child.placement()->kind != Placement::Kind::HitArea)
    child.mouseEnabled = false;
}

// A clip that nobody named and nobody listens to is only part of its parent's picture.
bool Clip::isScenery() const {
  return placement() && placement()->name.empty() && !hasListeners() && !buttonMode;
}

// Searches from the top child down. A child that takes the press wins, and one that is merely
// drawn gives it to this clip if it is enabled. A hit that goes through is only remembered, so a
// button beneath a text that lets presses through still gets them.
Hit Clip::hitContent(Point point) {
  if (!mouseEnabled && !mouseChildren) return {};
  // What a hit on this clip itself means: it goes through if the clip is disabled, counts as the
  // parent's picture if it is scenery, and is otherwise taken here.
  const Hit own = !mouseEnabled ? Hit{Hit::Through}
                  : isScenery() ? Hit{Hit::Drawn}
                                : Hit{Hit::Taken, this};
  Hit fallback;
  for (auto& child : children_ | std::views::reverse) {
    const Hit hit = child->hit(point);
    if (hit.kind == Hit::Miss) continue;
    // The children serve only as the clip's shape now. The clip itself must be enabled here, as
    // the first line has dealt with both being off.
    if (!mouseChildren) return own;
    if (hit.kind == Hit::Taken) return hit;
    if (hit.kind == Hit::Drawn && mouseEnabled) return own;
    // Used only if no lower child settles the matter. Scenery reports Through here, not Drawn, so
    // its parent goes on looking beneath it.
    fallback = own.kind == Hit::Taken ? own : Hit{Hit::Through};
  }
  return fallback;
}

}  // namespace rt
