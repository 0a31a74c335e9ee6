#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/NodePort.h"

namespace engine {

class NodeGraph;

// A node of a graph asset. Subclasses declare their ports in their constructor and read
// their own fields (a JSON object as text) in Load.
class Node {
 public:
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& id() const { return id_; }
  const std::string& typeName() const { return typeName_; }
  NodeGraph* graph() const { return graph_; }

  NodePort* GetInputPort(std::string_view name);
  NodePort* GetOutputPort(std::string_view name);
  NodePort* GetPort(std::string_view name);
  const std::vector<std::unique_ptr<NodePort>>& ports() const { return ports_; }
  // The nodes connected to an output (or input), in connection order.
  std::vector<Node*> ConnectedNodes(std::string_view portName);

  // False, with the reason in error, when the fields are not valid for this node.
  virtual bool Load(std::string_view fieldsJson, std::string& error) {
    (void)fieldsJson;
    (void)error;
    return true;
  }

 protected:
  Node() = default;
  NodePort& AddInput(std::string name, std::string valueType = {});
  NodePort& AddOutput(std::string name, std::string valueType = {});

 private:
  friend class NodeGraph;
  std::string id_;
  std::string typeName_;
  NodeGraph* graph_ = nullptr;
  std::vector<std::unique_ptr<NodePort>> ports_;
};

}  // namespace engine
