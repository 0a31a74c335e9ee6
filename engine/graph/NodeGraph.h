#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/Node.h"

namespace engine {

// A graph of nodes joined port to port, read from JSON:
//   {"fields": {...}, "nodes": [{"id": "a", "type": "Step", "fields": {...}}],
//    "connections": [{"from": "a", "output": "Next", "to": "b", "input": "Previous"}]}
// Node types are made by name through the registered factories; a subclass of the graph
// reads the graph's own fields in LoadFields.
class NodeGraph {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  virtual ~NodeGraph() = default;

  static void RegisterNodeType(const std::string& typeName, Factory factory);
  template <class T>
  static void RegisterNodeType(const std::string& typeName) {
    RegisterNodeType(typeName, [] { return std::make_unique<T>(); });
  }

  // Reads the whole graph; on failure (error set) the graph is left empty.
  bool Load(std::string_view json, std::string& error);

  // A node of a registered type; null for an unknown type or a taken id.
  Node* AddNode(const std::string& typeName, const std::string& id);
  // Joins an output to an input; false when a port is missing or they do not fit.
  bool Connect(Node& from, std::string_view output, Node& to, std::string_view input);
  Node* FindNode(std::string_view id) const;
  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
  // The nodes of a type (a subclass), in file order.
  template <class T>
  std::vector<T*> NodesOf() const {
    std::vector<T*> found;
    for (const auto& n : nodes_) {
      if (auto* t = dynamic_cast<T*>(n.get())) found.push_back(t);
    }
    return found;
  }

 protected:
  virtual bool LoadFields(std::string_view fieldsJson, std::string& error) {
    (void)fieldsJson;
    (void)error;
    return true;
  }

 private:
  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace engine
