#include "engine/graph/NodeGraph.h"

#include <map>

#include "engine/json/JsonRecord.h"

namespace engine {

namespace {
std::map<std::string, NodeGraph::Factory, std::less<>>& Factories() {
  static std::map<std::string, NodeGraph::Factory, std::less<>> factories;
  return factories;
}

std::string FieldsText(const json::Json& object) {
  const auto it = object.find("fields");
  return it != object.end() && it->is_object() ? it->dump() : std::string("{}");
}

std::string Text(const json::Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void NodeGraph::RegisterNodeType(const std::string& typeName, Factory factory) {
  if (factory) Factories()[typeName] = std::move(factory);
}

Node* NodeGraph::AddNode(const std::string& typeName, const std::string& id) {
  const auto it = Factories().find(typeName);
  if (it == Factories().end() || id.empty() || FindNode(id)) {
    return nullptr;
  }
  std::unique_ptr<Node> node = it->second();
  if (!node) return nullptr;
  node->id_ = id;
  node->typeName_ = typeName;
  node->graph_ = this;
  nodes_.push_back(std::move(node));
  return nodes_.back().get();
}

bool NodeGraph::Connect(Node& from, std::string_view output, Node& to, std::string_view input) {
  NodePort* out = from.GetOutputPort(output);
  NodePort* in = to.GetInputPort(input);
  if (!out || !in || !out->Accepts(*in)) {
    return false;
  }
  for (const auto& c : out->connections_) {
    if (c.port == in) return true;  // already joined
  }
  out->connections_.push_back({&to, in});
  in->connections_.push_back({&from, out});
  return true;
}

Node* NodeGraph::FindNode(std::string_view id) const {
  for (const auto& n : nodes_) {
    if (n->id() == id) return n.get();
  }
  return nullptr;
}

bool NodeGraph::Load(std::string_view text, std::string& error) {
  nodes_.clear();
  const json::Json doc = json::Json::parse(text, nullptr, false);
  auto fail = [&](std::string why) {
    error = std::move(why);
    nodes_.clear();
    return false;
  };
  if (!doc.is_object()) {
    return fail("a node graph is a JSON object");
  }
  if (!LoadFields(FieldsText(doc), error)) {
    return fail(error);
  }
  if (const auto nodes = doc.find("nodes"); nodes != doc.end() && nodes->is_array()) {
    for (const auto& n : *nodes) {
      const std::string id = n.is_object() ? Text(n, "id") : std::string();
      const std::string type = n.is_object() ? Text(n, "type") : std::string();
      Node* node = AddNode(type, id);
      if (!node) {
        return fail("node \"" + id + "\" of type \"" + type + "\" is unknown, unnamed or repeated");
      }
      if (!node->Load(FieldsText(n), error)) {
        return fail("node \"" + id + "\": " + error);
      }
    }
  }
  if (const auto links = doc.find("connections"); links != doc.end() && links->is_array()) {
    for (const auto& c : *links) {
      if (!c.is_object()) return fail("a connection is a JSON object");
      Node* from = FindNode(Text(c, "from"));
      Node* to = FindNode(Text(c, "to"));
      if (!from || !to || !Connect(*from, Text(c, "output"), *to, Text(c, "input"))) {
        return fail("connection " + Text(c, "from") + "." + Text(c, "output") + " -> " + Text(c, "to") + "." +
                    Text(c, "input") + " does not fit");
      }
    }
  }
  return true;
}

}  // namespace engine
