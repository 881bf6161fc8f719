/*
 * Reads a child's feeling back from the clip's label and moves the clip to the next one. moodOf
 * turns the label into a Mood, passTime and upset choose the next Feeling, and turn applies it and
 * looks up the sound key. Nothing is kept between calls: the label alone says where a child
 * stands.
 */
#include "game/level/mood.h"

namespace game {
namespace {

// The order counts: become compares feelings, and both it and turn index arrays by them. Crying is
// read from labels but never chosen as a target, so those arrays can end at Sobbing.
enum Feeling { Normal, Watching, Tense, Sobbing, Crying };

struct Mood {
  rt::Clip& body;
  Feeling feeling;
  std::string_view suffix;
  bool triple = false;

  void become(Feeling next) const {
    constexpr const char* kLabels[] = {"normal", "watch", "tense", "sobbing"};
    if (!triple)
      body.gotoAndStop(kLabels[next] + std::string(suffix));
    else if (next > feeling)
      body.nextFrame();
    else
      body.prevFrame();
  }
};

bool among(const std::vector<std::string_view>& labels, std::string_view label) {
  return std::ranges::count(labels, label) > 0;
}

std::optional<Mood> moodOf(rt::Clip& body, const Temper& temper) {
  using Row = std::pair<std::string_view, Feeling>;
  constexpr Row kPlain[] = {{"normal", Normal},
                            {"watch", Watching},
                            {"tense", Tense},
                            {"sobbing", Sobbing},
                            {"cry", Crying}};
  constexpr Row kTriple[] = {{"Expnormal", Normal}, {"Exptense", Tense}, {"Expsobbing", Sobbing}};

  const std::string_view label = body.currentLabel();
  if (among(temper.looking, label)) return Mood{body, Watching};
  for (const auto& [word, feeling] : kPlain) {
    if (!label.starts_with(word)) continue;
    const std::string_view suffix = label.substr(word.size());
    // "tensechick" is Tense and keeps "chick" for the next label, but "tensecap" is no mood.
    if (suffix.empty() || suffix == "chick") return Mood{body, feeling, suffix};
  }
  for (const auto& [word, feeling] : kTriple)
    if (label.find(word) != label.npos) return Mood{body, feeling, {}, true};
  return std::nullopt;
}

std::string_view turn(const Mood& mood, Feeling next, const Temper& temper) {
  mood.become(next);
  const std::string_view keys[] = {{}, temper.watch, temper.tense, temper.sobbing};
  return keys[next];
}

}  // namespace

std::string_view passTime(rt::Clip& body, const Temper& temper, bool waiting) {
  const auto mood = moodOf(body, temper);
  if (!mood) return {};
  switch (mood->feeling) {
    case Normal:
      if (!mood->triple) return turn(*mood, Watching, temper);
      // These three frames have no watch between them, so the calm one stays put until the child
      // is kept waiting.
      return waiting ? turn(*mood, Tense, temper) : "";
    case Watching: return turn(*mood, waiting ? Tense : Normal, temper);
    case Sobbing: return turn(*mood, Tense, temper);
    case Tense:
    case Crying: return turn(*mood, Sobbing, temper);
  }
  return {};
}

std::optional<std::string_view> upset(rt::Clip& body, const Temper& temper) {
  const auto mood =
      among(temper.engrossed, body.currentLabel()) ? Mood{body, Watching} : moodOf(body, temper);
  if (!mood) return std::nullopt;
  // Already sobbing or crying, the child minds but the body stays; the empty key differs from
  // nullopt, which means it took no notice.
  if (mood->feeling >= Sobbing) return "";
  return turn(*mood, mood->feeling == Tense ? Sobbing : Tense, temper);
}

}  // namespace game
