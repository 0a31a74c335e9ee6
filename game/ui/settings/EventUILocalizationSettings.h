/*
 * Holds three texts of an event town, gives them out by const reference, and passes them to a
 * visitor under their member names. The references are valid only as long as the settings object.
 */
#pragma once

#include <string>

namespace game {

// The event town's texts.
struct EventUILocalizationSettings {
  std::string _eventColaPropName;
  std::string _eventEnterDesc;
  std::string _eventAwardPreviewDesc;

  const std::string& EventColaPropName() const { return _eventColaPropName; }
  const std::string& EventEnterDesc() const { return _eventEnterDesc; }
  const std::string& EventAwardPreviewDesc() const { return _eventAwardPreviewDesc; }

  template <class V>
  void Fields(V& v) {
    v("_eventColaPropName", _eventColaPropName);
    v("_eventEnterDesc", _eventEnterDesc);
    v("_eventAwardPreviewDesc", _eventAwardPreviewDesc);
  }
};

}  // namespace game
