/*
 * One Script is shared by the monitor and the three networks. Their calls go into it as text,
 * their answers come from its facts, and the listeners they are given are kept in it, so that a
 * test can fire events by hand. ScriptedAdvertising is itself that Script and gives a reference to
 * itself to each object it creates, so it must outlive them.
 */
#pragma once

// Networks that write down their calls and do only what the test says.

#include <set>
#include <stdexcept>

#include "runtime/advertising.h"

namespace test {

struct Script {
  // Notes a call, and fails it if it begins with `failing`.
  void note(const std::string& call) {
    // The error is thrown before the call is noted, so a failed call does not appear in the list.
    // "show" fails "show placement" and "show rewarded" alike.
    if (!failing.empty() && call.starts_with(failing)) throw std::runtime_error(call);
    calls.push_back(call);
  }
  bool holds(const std::string& fact) const {
    // Questions are compared whole and with a question mark, so that "placement?" fails the
    // question about the placement but not the call that shows it.
    if (failing == fact + "?") throw std::runtime_error(fact);
    return facts.contains(fact);
  }

  std::vector<std::string> calls;
  // Both networks are supported unless a test takes these away. "ios" is not among them, so the
  // zone network runs as on Android.
  std::set<std::string> facts = {"banner supported", "zone supported"};
  std::string failing;

  // Empty until the monitor has been created; calling it before that throws
  // std::bad_function_call.
  std::function<void(bool)> report;
  // The listeners are null until the manager has started the network in question, so a test must
  // let it start before firing an event.
  rt::PlacementNetwork::Listener* placement = nullptr;
  rt::BannerNetwork::Listener* banner = nullptr;
  rt::ZoneNetwork::Listener* zone = nullptr;
};

struct ScriptedMonitor : rt::ReachabilityMonitor {
  explicit ScriptedMonitor(Script& script) : script(script) {
    // The inner `report` is the monitor's own, which passes the news to its listener. It is set
    // here and not in start, so a test can still report after a failing probe. The function holds
    // this monitor and must not be called once it is gone.
    script.report = [this](bool reachable) { report(reachable); };
  }
  void start() override { script.note("probe"); }

  Script& script;
};

struct ScriptedPlacement : rt::PlacementNetwork {
  explicit ScriptedPlacement(Script& script) : script(script) {}
  void listen(Listener& listener) override { script.placement = &listener; }
  void setOrientation(Orientation orientation) override {
    script.note(orientation == Orientation::AutoRotate ? "auto-rotate" : "match video");
  }
  // The placement's name is itself the fact that is looked up, so a test makes it ready by adding
  // that name.
  bool isAvailable(const std::string& placement) override { return script.holds(placement); }
  void play(const std::string& placement) override { script.note("show " + placement); }

  Script& script;
};

struct ScriptedBanner : rt::BannerNetwork {
  // The names serve both as part of the noted calls and as the facts that isReady looks up.
  static std::string nameOf(FullScreen kind) {
    return kind == FullScreen::Interstitial ? "interstitial" : "rewarded";
  }

  explicit ScriptedBanner(Script& script) : script(script) {}
  bool supported() override { return script.holds("banner supported"); }
  void initialise(const std::string& id) override { script.note("initialise " + id); }
  void listen(Listener& listener) override { script.banner = &listener; }
  void treatAsChildDirected() override { script.note("for children"); }
  void showBanner(BannerFormat, Across, Down) override { script.note("banner"); }
  void refreshBanner() override { script.note("refresh"); }
  void destroyBanner() override { script.note("destroy"); }
  void load(FullScreen kind, const Request& request) override {
    // The two units are joined without a space: "R" and "r" are noted as "load rewarded Rr", and
    // "S" with showWhenLoaded as "load interstitial S and show".
    script.note("load " + nameOf(kind) + " " + request.androidUnit + request.iosUnit +
                (request.showWhenLoaded ? " and show" : ""));
  }
  bool isReady(FullScreen kind) override { return script.holds(nameOf(kind)); }
  void show(FullScreen kind) override { script.note("show " + nameOf(kind)); }

  Script& script;
};

struct ScriptedZone : rt::ZoneNetwork {
  explicit ScriptedZone(Script& script) : script(script) {}
  bool supported() override { return script.holds("zone supported"); }
  bool runsOnIos() override { return script.holds("ios"); }
  void listen(Listener& listener) override { script.zone = &listener; }
  void configure(const std::string& app, const std::string& video,
                 const std::string& rewarded) override {
    script.note("configure " + app + "," + video + "," + rewarded);
  }
  void request(const std::string& zone) override { script.note("request " + zone); }
  void show(const Ad& ad) override { script.note("show " + ad.zone); }

  Script& script;
};

struct ScriptedAdvertising : rt::Advertising, Script {
  std::unique_ptr<rt::ReachabilityMonitor> createMonitor(rt::Stage&, const std::string&) override {
    return std::make_unique<ScriptedMonitor>(*this);
  }
  std::unique_ptr<rt::PlacementNetwork> createPlacementNetwork(
      rt::Stage&, const std::string& app, const std::vector<std::string>& placements) override {
    // Noted before the network is made, so that failing "create" leaves the manager without one.
    note("create " + app + "," + placements.at(0));
    return std::make_unique<ScriptedPlacement>(*this);
  }
  std::unique_ptr<rt::BannerNetwork> createBannerNetwork(rt::Stage&) override {
    return std::make_unique<ScriptedBanner>(*this);
  }
  std::unique_ptr<rt::ZoneNetwork> createZoneNetwork(rt::Stage&) override {
    return std::make_unique<ScriptedZone>(*this);
  }
};

}  // namespace test
