#pragma once

// A scripted HTTP peer on 127.0.0.1 for the client tests. It runs on the test's own thread:
// each Poll accepts, reads and answers whatever is ready, so a test pumps it beside the client.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace tests {

class LoopbackServer {
 public:
  struct Received {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };

  explicit LoopbackServer(int backlog = 16) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, backlog);
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackServer() {
    for (auto& connection : connections_) {
      close(connection.fd);
    }
    close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port_) + target; }

  // The answer to every request from now on.
  void SetReply(int status, std::string reason, std::string body) {
    status_ = status;
    reason_ = std::move(reason);
    body_ = std::move(body);
  }
  // While holding, requests are read but not answered (the connection stays open).
  void SetHolding(bool holding) { holding_ = holding; }
  // Keeps connections open after an answer, so the client may send its next request on one.
  void SetKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
  // Without a length, the body ends where the server closes the connection.
  void SetAnnounceLength(bool announce) { announceLength_ = announce; }

  void Poll() {
    for (;;) {
      const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
      if (fd < 0) {
        break;
      }
      connections_.push_back({fd, {}, false});
    }
    for (auto& connection : connections_) {
      ReadFrom(connection);
      if (!holding_ && connection.complete) {
        Answer(connection);
      }
    }
    connections_.erase(std::remove_if(connections_.begin(), connections_.end(), [](const Connection& c) { return c.fd < 0; }),
                       connections_.end());
  }

  const std::vector<Received>& Requests() const { return received_; }
  // Connections accepted and not yet answered.
  std::size_t OpenConnections() const { return connections_.size(); }

 private:
  struct Connection {
    int fd;
    std::string data;
    bool complete;
  };

  void ReadFrom(Connection& connection) {
    if (connection.complete) {
      return;
    }
    char buffer[4096];
    for (;;) {
      const ssize_t count = recv(connection.fd, buffer, sizeof(buffer), 0);
      if (count <= 0) {
        break;
      }
      connection.data.append(buffer, static_cast<size_t>(count));
    }
    const auto headerEnd = connection.data.find("\r\n\r\n");
    if (headerEnd == std::string::npos) {
      return;
    }
    Received request;
    std::size_t contentLength = 0;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < headerEnd) {
      const auto lineEnd = connection.data.find("\r\n", lineStart);
      const std::string line = connection.data.substr(lineStart, lineEnd - lineStart);
      lineStart = lineEnd + 2;
      if (first) {
        const auto space = line.find(' ');
        request.method = line.substr(0, space);
        request.target = line.substr(space + 1, line.rfind(' ') - space - 1);
        first = false;
        continue;
      }
      const auto colon = line.find(':');
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      const auto valueStart = line.find_first_not_of(' ', colon + 1);
      request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      if (name == "content-length") {
        contentLength = std::stoul(request.headers[name]);
      }
    }
    if (connection.data.size() < headerEnd + 4 + contentLength) {
      return;
    }
    request.body = connection.data.substr(headerEnd + 4, contentLength);
    connection.data.erase(0, headerEnd + 4 + contentLength);
    received_.push_back(std::move(request));
    connection.complete = true;
  }

  void Answer(Connection& connection) {
    const bool keepAlive = keepAlive_ && announceLength_;
    const std::string length = announceLength_ ? "\r\nContent-Length: " + std::to_string(body_.size()) : "";
    const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " " + reason_ + length +
                              (keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + body_;
    // Blocking for the write: a large body outgrows the socket buffer.
    fcntl(connection.fd, F_SETFL, fcntl(connection.fd, F_GETFL) & ~O_NONBLOCK);
    send(connection.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    fcntl(connection.fd, F_SETFL, fcntl(connection.fd, F_GETFL) | O_NONBLOCK);
    if (keepAlive) {
      connection.complete = false;
      return;
    }
    close(connection.fd);
    connection.fd = -1;
  }

  int listener_ = -1;
  int port_ = 0;
  int status_ = 200;
  std::string reason_ = "OK";
  std::string body_;
  bool holding_ = false;
  bool keepAlive_ = false;
  bool announceLength_ = true;
  std::vector<Connection> connections_;
  std::vector<Received> received_;
};

}  // namespace tests
