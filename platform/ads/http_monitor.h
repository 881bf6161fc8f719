#pragma once

#include <atomic>
#include <thread>

#include "platform/ads/local_advertising.h"
#include "runtime/ticker.h"

namespace platform {

// Asks a web server for a page's headers, on a thread of its own, until one request succeeds.
// Each outcome is reported on the stage's clock. Destroying it breaks off a request at once.
class HttpMonitor : public rt::ReachabilityMonitor {
 public:
  static constexpr double kRetrySeconds = 20;

  HttpMonitor(rt::Stage& stage, std::string address,
              std::chrono::milliseconds timeOut = std::chrono::seconds(5))
      : address_(std::move(address)), timeOut_(timeOut), timer_(stage) {}

  void start() override;

 private:
  enum class Outcome { Pending, Reached, Failed };

  void awaitOutcome();

  const std::string address_;
  const std::chrono::milliseconds timeOut_;
  rt::Timer timer_;
  std::atomic<Outcome> outcome_ = Outcome::Pending;
  std::jthread prober_;  // last, so that it ends before what it uses
};

// The local networks behind a real probe. Only a program that makes one of these loads libcurl.
class ProbingAdvertising : public LocalAdvertising {
 public:
  std::unique_ptr<rt::ReachabilityMonitor> createMonitor(rt::Stage& stage,
                                                         const std::string& address) override {
    return std::make_unique<HttpMonitor>(stage, address);
  }
};

}  // namespace platform
