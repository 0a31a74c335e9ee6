#include "engine/graph/Node.h"

namespace engine {

bool NodePort::Accepts(const NodePort& other) const {
  if (direction_ == other.direction_ || &other.node() == owner_) {
    return false;
  }
  return valueType_.empty() || other.valueType_.empty() || valueType_ == other.valueType_;
}

NodePort& Node::AddInput(std::string name, std::string valueType) {
  ports_.push_back(std::make_unique<NodePort>(*this, std::move(name), NodePort::Direction::Input, std::move(valueType)));
  return *ports_.back();
}

NodePort& Node::AddOutput(std::string name, std::string valueType) {
  ports_.push_back(std::make_unique<NodePort>(*this, std::move(name), NodePort::Direction::Output, std::move(valueType)));
  return *ports_.back();
}

NodePort* Node::GetPort(std::string_view name) {
  for (const auto& p : ports_) {
    if (p->name() == name) return p.get();
  }
  return nullptr;
}

NodePort* Node::GetInputPort(std::string_view name) {
  NodePort* p = GetPort(name);
  return p && p->direction() == NodePort::Direction::Input ? p : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view name) {
  NodePort* p = GetPort(name);
  return p && p->direction() == NodePort::Direction::Output ? p : nullptr;
}

std::vector<Node*> Node::ConnectedNodes(std::string_view portName) {
  std::vector<Node*> nodes;
  if (NodePort* p = GetPort(portName)) {
    for (const auto& c : p->connections()) nodes.push_back(c.node);
  }
  return nodes;
}

}  // namespace engine
