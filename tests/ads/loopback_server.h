#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace test {

// An HTTP server on a port of its own, turned by hand. It refuses connections until it is opened.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    bind(socket_, reinterpret_cast<sockaddr*>(&place), size);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&place), &size);
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/";
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() { close(client_), close(socket_); }

  const std::string& address() const { return address_; }
  void open() { listen(socket_, 4); }

  // Waits for the next request and gives its first line.
  std::string takeRequest() {
    close(client_);
    client_ = accept(socket_, nullptr, nullptr);
    std::string request;
    for (char c; !request.ends_with("\r\n\r\n") && read(client_, &c, 1) == 1;) request += c;
    return request.substr(0, request.find('\r'));
  }

  void answer(const std::string& status) {
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

 private:
  const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
  std::string address_;
};

}  // namespace test
