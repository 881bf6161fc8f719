/*
 * Probes an address on a worker thread and reports on the stage's clock. The two sides share only
 * the atomic outcome_: the worker writes it, and a timer looks at it on each tick until it is no
 * longer pending.
 */
#include "platform/ads/http_monitor.h"

#include <curl/curl.h>

namespace platform {
namespace {

bool answers(const std::string& address, long timeOutMs, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(),
                                                                    curl_easy_cleanup);
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(),
                                                                        curl_multi_cleanup);
  if (!request || !transfers) return false;
  curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, timeOutMs);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // never wait for a slow name server

  // Declared after the handles, so it is gone before they are freed. The wake-up ends a poll
  // early, so a stop need not wait for the time-out.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
  curl_multi_add_handle(transfers.get(), request.get());
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK &&
         running)
    curl_multi_poll(transfers.get(), nullptr, 0, static_cast<int>(timeOutMs), nullptr);
  curl_multi_remove_handle(transfers.get(), request.get());

  // Stays 0 if no response came, which counts as a failure. 302 passes, 404 does not.
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status < 400;  // a site that sends us on to https is there too
}

}  // namespace

void HttpMonitor::start() {
  // A playing timer means that a probe or a retry is already under way.
  if (address_.empty() || timer_.isPlaying()) return;
  // Reset before the thread starts, or it could overwrite a quick answer.
  outcome_ = Outcome::Pending;
  prober_ = std::jthread([this](std::stop_token stop) {
    outcome_ = answers(address_, timeOut_.count(), stop) ? Outcome::Reached : Outcome::Failed;
  });
  timer_.start(0, [this] { awaitOutcome(); });
}

void HttpMonitor::awaitOutcome() {
  const Outcome outcome = outcome_;
  if (outcome == Outcome::Pending) return timer_.start(0, [this] { awaitOutcome(); });
  // The retry is set before the report, so a listener that calls start() in reply does not begin a
  // second probe.
  if (outcome == Outcome::Failed) timer_.start(kRetrySeconds, [this] { start(); });
  report(outcome == Outcome::Reached);
}

}  // namespace platform
