/*
 * Turns guide JSON into a linked graph of steps in two passes. The first builds each step and
 * notes the id it links to; the second turns those ids into pointers, so a step may name one
 * listed after it. The kind text picks a factory from a table, and the factory reads its object
 * through a Fields reader. One error string runs from FromText through ReadStep, while list
 * entries use a string of their own that is passed up. Once a fault is noted the result is null
 * and the partly built graph is freed with its nodes.
 */
#include "game/guide/GuideGraphLoader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/guide/GuideActionNode.h"
#include "game/guide/GuideBusinessConditions.h"
#include "game/guide/GuideConditions.h"
#include "game/guide/GuideNodes.h"
#include "game/guide/GuideTriggers.h"

namespace game {

namespace {

using Json = nlohmann::json;

// [Field reader] reads an object's fields by name, notes the first fault and every key it read,
// so that a key left over (a misspelt field) is a fault too.
class Fields {
 public:
  // The object and the error string are held by reference, so both must outlive the reader. The
  // error must be empty at the start, because a text already in it stops every read.
  Fields(const Json& object, std::string& error, std::string where)
      : _object(object), _error(error), _where(std::move(where)) {}

  template <class T>
  void operator()(const char* key, T& value) {
    // The key is noted before the lookup and even after a fault, so that CheckAllRead does not
    // take it for an unknown one.
    _read.insert(key);
    const auto found = _object.find(key);
    // An absent field is no fault: the value keeps the default its class gave it. After the first
    // fault no further values are stored.
    if (found == _object.end() || !_error.empty()) {
      return;
    }
    if (!ReadValue(*found, value)) {
      Fail(std::string("field ") + key + " has the wrong type");
    }
  }

  // For keys that are read by other means, such as lists and "kind", or that are accepted without
  // being used.
  void Known(const char* key) { _read.insert(key); }
  // Fails on a key no field read.
  void CheckAllRead() {
    // Must run after the last read, since a key not yet asked for would be reported as unknown.
    for (const auto& [key, unused] : _object.items()) {
      if (_read.count(key) == 0) {
        Fail("unknown field " + key);
        return;
      }
    }
  }
  void Fail(const std::string& reason) {
    // Later faults often follow from the first, so only the first is kept. With the place "step
    // build" it reads "step build: field _waitTime has the wrong type".
    if (_error.empty()) {
      _error = _where + ": " + reason;
    }
  }
  const std::string& where() const { return _where; }

 private:
  static bool ReadValue(const Json& json, bool& value) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
  }
  static bool ReadValue(const Json& json, std::string& value) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return true;
  }
  static bool ReadValue(const Json& json, engine::Vector2& value) {
    // A vector is written as a list of two numbers, so [10, -5.5] is accepted, while an object
    // with x and y or a list of three is refused.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) return false;
    value = engine::Vector2{json[0].get<float>(), json[1].get<float>()};
    return true;
  }
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  static bool ReadValue(const Json& json, T& value) {
    if (!json.is_number()) return false;
    if constexpr (std::is_integral_v<T>) {
      // A whole-number field refuses a value written with a decimal point: 2 is accepted, 2.0 is
      // not. A floating-point field takes both.
      if (!json.is_number_integer()) return false;
    }
    value = json.get<T>();
    return true;
  }
  template <class T>
    requires std::is_enum_v<T>
  static bool ReadValue(const Json& json, T& value) {
    // Enumerations are written as whole numbers; the name of an enumerator as text is refused.
    if (!json.is_number_integer()) return false;
    value = static_cast<T>(json.get<std::underlying_type_t<T>>());
    return true;
  }

  const Json& _object;
  std::string& _error;
  std::string _where;
  std::set<std::string> _read;
};

// A kind's factory: makes the object and reads its fields.
template <class Base>
using Make = std::function<std::unique_ptr<Base>(Fields&)>;

template <class Base>
const Make<Base>* FindKind(const std::map<std::string, Make<Base>>& table, const std::string& kind) {
  const auto found = table.find(kind);
  // Points into the table itself. The tables passed here are static and constant, so the pointer
  // stays valid.
  return found == table.end() ? nullptr : &found->second;
}

// A kind with no fields, or with one, read under its name.
template <class Base, class T>
Make<Base> Plain() {
  // Reads nothing, so any key besides "kind" in such an entry is left over and gets the file
  // refused.
  return [](Fields&) { return std::make_unique<T>(); };
}
template <class Base, class T, class V>
Make<Base> OneField(const char* key, V T::*member) {
  // The factory keeps the key pointer rather than a copy of the text, so the key must be a string
  // literal or live as long as the table. The member's type picks the ReadValue overload.
  return [key, member](Fields& f) {
    auto made = std::make_unique<T>();
    f(key, (*made).*member);
    return made;
  };
}
// T and V are deduced from the member pointer, so a table row needs only the key and the member.
// The object made is of the class that declares that member.
template <class T, class V>
Make<GuideTriggerBase> Trigger(const char* key, V T::*member) {
  return OneField<GuideTriggerBase, T, V>(key, member);
}
template <class T, class V>
Make<GuideConditionBase> Condition(const char* key, V T::*member) {
  return OneField<GuideConditionBase, T, V>(key, member);
}

// A business condition with one flag of its own.
template <class T>
Make<GuideConditionBase> BusinessFlag(const char* key, bool T::*flag) {
  return [key, flag](Fields& f) {
    auto made = std::make_unique<T>();
    f("_businessId", made->_businessId);
    f(key, (*made).*flag);
    return made;
  };
}

// [Triggers]
const std::map<std::string, Make<GuideTriggerBase>>& TriggerKinds() {
  // Built on the first call and kept from then on. Rows are matched letter for letter with "kind",
  // so a spelling such as GuideTriggerNewGoalDiaogClosed is part of the file format, and renaming
  // a row makes files that use the old name fail. A new trigger class needs a row here before a
  // file can use it.
  static const std::map<std::string, Make<GuideTriggerBase>> kinds{
      {"GuideTriggerBossFightStart", Trigger("_seasonIndex", &GuideTriggerBossFightStart::_seasonIndex)},
      {"GuideTriggerBusinessBuildEffectPlayFinished", Trigger("_businessId", &GuideTriggerBusinessBuildEffectPlayFinished::_businessId)},
      {"GuideTriggerBusinessProductionCompleted", Trigger("_businessId", &GuideTriggerBusinessProductionCompleted::_businessId)},
      {"GuideTriggerCollectionCashNum", Trigger("_collectionCashNum", &GuideTriggerCollectionCashNum::_collectionCashNum)},
      {"GuideTriggerDialogClose", Trigger("_dialogId", &GuideTriggerDialogClose::_dialogId)},
      {"GuideTriggerEnterEvent", Plain<GuideTriggerBase, GuideTriggerEnterEvent>()},
      {"GuideTriggerEventUnlocked", Trigger("_unlockEventType", &GuideTriggerEventUnlocked::_unlockEventType)},
      {"GuideTriggerGoalCompletedDialogClosed", Trigger("_goalId", &GuideTriggerGoalCompletedDialogClosed::_goalId)},
      {"GuideTriggerGoalReady", Trigger("_goalId", &GuideTriggerGoalReady::_goalId)},
      {"GuideTriggerNewGoalDiaogClosed", Trigger("_goalId", &GuideTriggerNewGoalDiaogClosed::_goalId)},
      {"GuideTriggerReachedBossGoal", Plain<GuideTriggerBase, GuideTriggerReachedBossGoal>()},
      {"GuideTriggerScreenBuildCompleted", Trigger("_seasonIndex", &GuideTriggerScreenBuildCompleted::_seasonIndex)},
  };
  return kinds;
}

// [Conditions]
const std::map<std::string, Make<GuideConditionBase>>& ConditionKinds() {
  // Works like the trigger table: fixed spelling, one row for each usable class. Kinds that read
  // more than one helper can cover have their own factory written out in the row.
  static const std::map<std::string, Make<GuideConditionBase>> kinds{
      {"GuideConditionAnyDialogOpen", Condition("_noDialog", &GuideConditionAnyDialogOpen::_noDialog)},
      {"GuideConditionBossFight", Plain<GuideConditionBase, GuideConditionBossFight>()},
      {"GuideConditionBusinessAutoCharacterLevelEnough",
       BusinessFlag("_levelEnough", &GuideConditionBusinessAutoCharacterLevelEnough::_levelEnough)},
      {"GuideConditionBusinessAutoCharacterUpgrade",
       [](Fields& f) {
         auto c = std::make_unique<GuideConditionBusinessAutoCharacterUpgrade>();
         f("_businessId", c->_businessId);
         f.Known("_canUpgrade");  // authored but not read
         return c;
       }},
      {"GuideConditionBusinessCanAddCustomers", Condition("_businessId", &GuideConditionBusinessCanAddCustomers::_businessId)},
      {"GuideConditionBusinessCanAffordAutoCollect",
       BusinessFlag("_canAfford", &GuideConditionBusinessCanAffordAutoCollect::_canAfford)},
      {"GuideConditionBusinessCanBuild", Condition("_businessId", &GuideConditionBusinessCanBuild::_businessId)},
      {"GuideConditionBusinessCanCollection", Condition("_businessId", &GuideConditionBusinessCanCollection::_businessId)},
      {"GuideConditionBusinessCanUnlockAutoCollect",
       BusinessFlag("_supportAutoCollect", &GuideConditionBusinessCanUnlockAutoCollect::_supportAutoCollect)},
      {"GuideConditionBusinessSupportAutoCollect",
       BusinessFlag("_supportAutoCollect", &GuideConditionBusinessSupportAutoCollect::_supportAutoCollect)},
      {"GuideConditionBusinessUpgrade", Condition("_businessId", &GuideConditionBusinessUpgrade::_businessId)},
      {"GuideConditionCurrencyEnoughNum",
       [](Fields& f) {
         auto c = std::make_unique<GuideConditionCurrencyEnoughNum>();
         f("_currency", c->_currency);
         f("_intNum", c->_intNum);
         f("_doubleNum", c->_doubleNum);
         return c;
       }},
      {"GuideConditionDialogExist",
       [](Fields& f) {
         auto c = std::make_unique<GuideConditionDialogExist>();
         f("_dialogId", c->_dialogId);
         f("_exist", c->_exist);
         return c;
       }},
      {"GuideConditionGoalOnReady", Condition("_goalId", &GuideConditionGoalOnReady::_goalId)},
      {"GuideConditionGuideFinished", Condition("_guideId", &GuideConditionGuideFinished::_guideId)},
      {"GuideConditionMultiBuyState", Condition("_multiBuyState", &GuideConditionMultiBuyState::_multiBuyState)},
      {"GuideConditionOnScreen", Condition("_screenId", &GuideConditionOnScreen::_screenId)},
      {"GuideConditionSeasonIndex", Condition("_seasonIndex", &GuideConditionSeasonIndex::_seasonIndex)},
      {"GuideConditionUiClickElementInteractable",
       [](Fields& f) {
         auto c = std::make_unique<GuideConditionUiClickElementInteractable>();
         f("_clickElementPath", c->_clickElementPath);
         f("_uiClickElementType", c->_uiClickElementType);
         f("_interactable", c->_interactable);
         return c;
       }},
  };
  return kinds;
}

// [Steps]
void ReadClickFields(Fields& f, GuideClickUiNode& n) {
  // Shared by the GuideClickUiNode and GuideHandNextNode rows, so a field added here becomes valid
  // in files for both kinds.
  f("_guideUiGameObjectPath", n._guideUiGameObjectPath);
  f("_guideClickUiGameObjectPath", n._guideClickUiGameObjectPath);
  f("_arrowDirection", n._arrowDirection);
  f("_arrowOffset", n._arrowOffset);
  f("_showMask", n._showMask);
  f("_hideOriginGuideUiGo", n._hideOriginGuideUiGo);
  f("_eventType", n._eventType);
}

Make<GuideNodeBase> Mark(GuideNodeType type) {
  // These steps have no data of their own; the type given here is what tells one mark node from
  // another.
  return [type](Fields&) { return std::make_unique<GuideMarkNode>(type); };
}

template <class Item, class Read>
void ReadList(Fields& f, const Json& step, const char* key, std::vector<Item>& items, Read read) {
  // Marked as known by hand because the list is looked up directly in the step and not through the
  // reader.
  f.Known(key);
  const auto found = step.find(key);
  // A missing list is allowed and leaves the items empty.
  if (found == step.end()) {
    return;
  }
  if (!found->is_array()) {
    f.Fail(std::string("field ") + key + " is not a list");
    return;
  }
  // A separate string lets the entries start without a fault even if the step already has one. One
  // string serves them all because the loop ends at the first fault.
  std::string error;
  for (const Json& entry : *found) {
    if (!entry.is_object()) {
      f.Fail(std::string("an entry of ") + key + " is not an object");
      return;
    }
    // The place names both step and list, as in "step talk _guideCharacterDatas". Passing the
    // fault up puts the step's own place in front of it again.
    Fields itemFields(entry, error, f.where() + " " + key);
    // The item is added before its leftover keys are checked. That does no harm, because a fault
    // makes ReadStep drop the whole node.
    items.push_back(read(itemFields));
    itemFields.CheckAllRead();
    if (!error.empty()) {
      f.Fail(error);
      return;
    }
  }
}

// Reads a step's kind-specific fields; the lists need the step's JSON as well.
using MakeStep = std::function<std::unique_ptr<GuideNodeBase>(Fields&, const Json&)>;

const std::map<std::string, MakeStep>& StepKinds() {
  // Adapts a factory that needs only the reader to the two-argument form of this table. Rows whose
  // kind holds a list take the step's JSON directly.
  const auto simple = [](Make<GuideNodeBase> make) {
    return MakeStep([make = std::move(make)](Fields& f, const Json&) { return make(f); });
  };
  static const std::map<std::string, MakeStep> kinds{
      {"GuideBeginNode", simple(Mark(GuideNodeType::GuideBeginNode))},
      {"GuideEndNode", simple(Mark(GuideNodeType::GuideEndNode))},
      {"GuideNewGoalNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideMarkNode>(GuideNodeType::GuideNewGoalNode);
         // Known without a read means the key may appear in a file, but its value is neither
         // stored nor checked for type. The introduce text keys of the mark nodes below are
         // handled the same way.
         f.Known("_goalId");
         f.Known("_seasonIndex");
         return n;
       })},
      {"GuideNewSeasonNode", simple([](Fields& f) {
         f.Known("_newSeasonIntroduceText");
         return std::make_unique<GuideMarkNode>(GuideNodeType::GuideNewSeasonNode);
       })},
      {"GuideCustomerNode", simple([](Fields& f) {
         f.Known("_introduceText");
         return std::make_unique<GuideMarkNode>(GuideNodeType::GuideCustomerNode);
       })},
      {"GuideAutomateNode", simple([](Fields& f) {
         f.Known("_introduceText");
         return std::make_unique<GuideMarkNode>(GuideNodeType::GuideAutomateNode);
       })},
      {"GuideTrunksNode", simple([](Fields& f) {
         f.Known("_introduceText");
         return std::make_unique<GuideMarkNode>(GuideNodeType::GuideTrunksNode);
       })},
      {"GuideCharacterDialogueNode",
       [](Fields& f, const Json& step) {
         auto n = std::make_unique<GuideCharacterDialogueNode>();
         f("_hasLeftCharacter", n->_hasLeftCharacter);
         f("_hasRightCharacter", n->_hasRightCharacter);
         f("_autoNext", n->_autoNext);
         ReadList(f, step, "_guideCharacterDatas", n->_guideCharacterDatas, [](Fields& line) {
           GuideCharacterData data;
           line("_characterId", data._characterId);
           line("_isFaceRight", data._isFaceRight);
           line("_guideDialogueContentIndex", data._guideDialogueContentIndex);
           return data;
         });
         return n;
       }},
      {"GuideClickUiNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideClickUiNode>();
         ReadClickFields(f, *n);
         return n;
       })},
      {"GuideHandNextNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideHandNextNode>();
         // A hand step binds to the click step parameter, so the common fields are filled in place
         // and no copy is made.
         ReadClickFields(f, *n);
         return n;
       })},
      {"GuideWaitNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideWaitNode>();
         f("_waitTime", n->_waitTime);
         return n;
       })},
      {"GuideCommonDialogNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideCommonDialogNode>();
         // The key has the same spelling as the member; a file that spells it differently is
         // refused for an unknown field.
         f("_commonDailogType", n->_commonDailogType);
         return n;
       })},
      {"GuideActionNode",
       [](Fields& f, const Json& step) {
         auto n = std::make_unique<GuideActionNode>();
         ReadList(f, step, "_events", n->_events, [](Fields& e) {
           GuideActionEvent event;
           e("_functionName", event._functionName);
           e("_stringParameter", event._stringParameter);
           e("_floatParameter", event._floatParameter);
           e("_intParameter", event._intParameter);
           e("_parameterType", event._parameterType);
           return event;
         });
         return n;
       }},
      {"GuideCharacterDialogueCloseNode", simple([](Fields&) { return std::make_unique<GuideCharacterDialogueCloseNode>(); })},
      {"GuideBubbleNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideBubbleNode>();
         f("_bubbleContext", n->_bubbleContext);
         f("_bubblePos", n->_bubblePos);
         f("_showLeftArrow", n->_showLeftArrow);
         f("_arrowDis", n->_arrowDis);
         return n;
       })},
      {"GuideContentMoveNode", simple([](Fields& f) {
         auto n = std::make_unique<GuideContentMoveNode>();
         f("_contentPath", n->_contentPath);
         f("_moveTarget", n->_moveTarget);
         f("_tweenTime", n->_tweenTime);
         f("_tweenDelay", n->_tweenDelay);
         f("_tweenEase", n->_tweenEase);
         return n;
       })},
  };
  return kinds;
}

// Triggers or conditions of a step, each named by its kind.
template <class Base>
void ReadParts(Fields& f, const Json& step, const char* key, const std::map<std::string, Make<Base>>& table,
               std::vector<std::unique_ptr<Base>>& parts) {
  // Differs from ReadList in that each entry chooses its own factory by "kind", so one list can
  // mix classes. The order of the file is kept, and it is the order in which the step later asks
  // its parts.
  f.Known(key);
  const auto found = step.find(key);
  if (found == step.end()) {
    return;
  }
  if (!found->is_array()) {
    f.Fail(std::string("field ") + key + " is not a list");
    return;
  }
  for (const Json& entry : *found) {
    const auto kind = entry.is_object() ? entry.find("kind") : entry.end();
    // The object test comes first, so for an entry such as a bare number the kind iterator is not
    // looked at.
    if (!entry.is_object() || kind == entry.end() || !kind->is_string()) {
      f.Fail(std::string("an entry of ") + key + " has no kind");
      return;
    }
    const Make<Base>* make = FindKind(table, kind->get<std::string>());
    if (make == nullptr) {
      f.Fail("unknown kind " + kind->get<std::string>());
      return;
    }
    std::string error;
    Fields partFields(entry, error, f.where() + " " + kind->get<std::string>());
    // The kind was consumed above to choose the factory; without this line CheckAllRead would
    // report it as an unknown field.
    partFields.Known("kind");
    parts.push_back((*make)(partFields));
    partFields.CheckAllRead();
    if (!error.empty()) {
      f.Fail(error);
      return;
    }
  }
}

// Expects an empty error and answers null exactly when it has set one. The link is handed back as
// an id in next, because its target may not have been built yet.
std::unique_ptr<GuideNodeBase> ReadStep(const Json& step, std::string& id, std::string& next, std::string& error) {
  // The reader lets absent fields pass, so the two required ones are tested by hand. The tests
  // also protect the lookups after them: indexing a constant JSON object with a missing key is
  // undefined.
  if (!step.is_object() || !step.contains("id") || !step["id"].is_string() || !step.contains("kind") ||
      !step["kind"].is_string()) {
    error = "a step needs a text id and kind";
    return nullptr;
  }
  id = step["id"].get<std::string>();
  const std::string kind = step["kind"].get<std::string>();
  const auto make = StepKinds().find(kind);
  if (make == StepKinds().end()) {
    error = "step " + id + ": unknown kind " + kind;
    return nullptr;
  }
  Fields f(step, error, "step " + id);
  f.Known("id");
  f.Known("kind");
  f("_nextGuideNode", next);
  // The factory runs before the common fields are read, because those are stored in the node it
  // makes.
  std::unique_ptr<GuideNodeBase> node = make->second(f, step);
  f("_stepId", node->_stepId);
  f("_guideId", node->_guideId);
  f("_direction", node->_direction);
  ReadParts(f, step, "_guideTriggers", TriggerKinds(), node->_guideTriggers);
  ReadParts(f, step, "_guideConditions", ConditionKinds(), node->_guideConditions);
  f.CheckAllRead();
  // A fault from any of the reads above frees the node here, including the triggers and conditions
  // already attached to it.
  return error.empty() ? std::move(node) : nullptr;
}

}  // namespace

std::unique_ptr<GuideNodeGraph> GuideGraphLoader::FromText(std::string_view text, std::string& error) {
  error.clear();
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
  // catches.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto graph = std::make_unique<GuideNodeGraph>();
  std::string origin;
  Fields f(root, error, "graph");
  f("_guideId", graph->_guideId);
  f("_originGuideNode", origin);
  // The steps are walked further down; here the key is only kept from counting as unknown.
  f.Known("steps");
  f.CheckAllRead();
  const auto steps = root.find("steps");
  // Tested only while there is no fault, so that an earlier reason is not overwritten.
  if (error.empty() && (steps == root.end() || !steps->is_array())) {
    error = "graph: no steps list";
  }
  if (!error.empty()) {
    return nullptr;
  }
  // Plain pointers are enough here: the graph owns the nodes on the heap, and they keep their
  // address when the owning vector grows.
  std::map<std::string, GuideNodeBase*> byId;
  std::vector<std::pair<GuideNodeBase*, std::string>> links;
  for (const Json& step : *steps) {
    std::string id;
    std::string next;
    std::unique_ptr<GuideNodeBase> node = ReadStep(step, id, next, error);
    if (!node) {
      return nullptr;
    }
    // emplace does not replace an existing entry, so a repeated id shows up as a failed insert.
    if (!byId.emplace(id, node.get()).second) {
      error = "step " + id + " is listed twice";
      return nullptr;
    }
    // Must come before the move on the next line, after which node is null.
    links.emplace_back(node.get(), next);
    graph->nodes.push_back(std::move(node));
  }
  for (const auto& [node, next] : links) {
    // No next id marks the end of a chain, and the link stays null. Otherwise the id must be
    // listed: with "build" naming "collect", build's pointer is set to the collect node.
    if (next.empty()) {
      continue;
    }
    const auto found = byId.find(next);
    if (found == byId.end()) {
      error = "a step links to the unknown step " + next;
      return nullptr;
    }
    node->_nextGuideNode = found->second;
  }
  // The first step is found by id, so it need not be first in the list. An empty steps list is
  // refused here too, as no id can be found.
  const auto first = byId.find(origin);
  if (first == byId.end()) {
    error = "graph: the first step " + origin + " is not listed";
    return nullptr;
  }
  graph->_originGuideNode = first->second;
  // Copies the first step into the cursor, so it has to follow the assignment above; in the other
  // order the cursor would stay null and the guide could not start.
  graph->InitGuideNodeGraph();
  return graph;
}

std::vector<std::unique_ptr<GuideNodeGraph>> GuideGraphLoader::LoadFolder(std::string_view resourceFolder) {
  std::vector<std::unique_ptr<GuideNodeGraph>> graphs;
  const std::filesystem::path folder = engine::AssetPaths::ResourcesFolder() / std::filesystem::path(resourceFolder);
  std::error_code code;
  // The error code form answers false for a missing folder instead of throwing.
  if (!std::filesystem::is_directory(folder, code)) {
    return graphs;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    // Only files directly in the folder count; subfolders are not entered.
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      // The extension is dropped, as assets are loaded by folder and bare name: "intro.json" is
      // kept as "intro".
      names.push_back(entry.path().stem().string());
    }
  }
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare as text,
  // which puts "guide10" before "guide2".
  std::sort(names.begin(), names.end());
  std::string folderPath(resourceFolder);
  // Both "Guides" and "Guides/" lead to "Guides/intro"; an empty folder stays empty, so no leading
  // slash appears.
  if (!folderPath.empty() && folderPath.back() != '/') {
    folderPath += '/';
  }
  for (const std::string& name : names) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(folderPath + name);
    if (!asset) {
      continue;
    }
    std::string error;
    // A refused file costs only its own graph; the loop carries on with the next name.
    if (auto graph = FromText(asset->text, error)) {
      graphs.push_back(std::move(graph));
    } else {
      engine::Log::Error("[Guide] " + folderPath + name + " is left out: " + error);
    }
  }
  return graphs;
}

}  // namespace game
