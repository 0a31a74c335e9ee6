#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// A named, typed end of a node where connections attach. Outputs connect to inputs; the
// types must match unless either is empty (any).
class NodePort {
 public:
  enum class Direction { Input, Output };

  NodePort(Node& owner, std::string name, Direction direction, std::string valueType)
      : owner_(&owner), name_(std::move(name)), direction_(direction), valueType_(std::move(valueType)) {}

  struct Connection {
    Node* node = nullptr;
    const NodePort* port = nullptr;
  };

  Node& node() const { return *owner_; }
  const std::string& name() const { return name_; }
  Direction direction() const { return direction_; }
  const std::string& valueType() const { return valueType_; }
  const std::vector<Connection>& connections() const { return connections_; }
  bool isConnected() const { return !connections_.empty(); }
  // The node at the first connection, or null.
  Node* connectedNode() const { return connections_.empty() ? nullptr : connections_.front().node; }
  bool Accepts(const NodePort& other) const;

 private:
  friend class NodeGraph;
  Node* owner_;
  std::string name_;
  Direction direction_;
  std::string valueType_;
  std::vector<Connection> connections_;
};

}  // namespace engine
