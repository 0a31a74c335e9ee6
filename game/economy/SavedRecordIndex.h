#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The saved records of a town's list by id (a later record with the same id wins), handing out
// the record of an id and appending a new one with that id when the list has none.
template <class Record>
class SavedRecordIndex {
 public:
  using List = std::shared_ptr<std::vector<std::shared_ptr<Record>>>;
  using IdOf = std::int32_t (Record::*)();
  using SetId = void (Record::*)(std::int32_t);

  SavedRecordIndex(List list, IdOf idOf, SetId setId) : list_(std::move(list)), setId_(setId) {
    for (const auto& record : *list_) {
      if (record) {
        byId_[((*record).*idOf)()] = record;
      }
    }
  }

  std::shared_ptr<Record> Take(std::int32_t id) {
    std::shared_ptr<Record>& record = byId_[id];
    if (!record) {
      record = std::make_shared<Record>();
      ((*record).*setId_)(id);
      list_->push_back(record);
    }
    return record;
  }

 private:
  List list_;
  SetId setId_;
  std::unordered_map<std::int32_t, std::shared_ptr<Record>> byId_;
};

}  // namespace game
