/*
 * Holds the table that ties the debug switches to their descriptions, which EnumHelper searches by
 * value.
 */
#include "game/debug/DebugNameAttributes.h"

namespace game {

using DebugNameMember = EnumMemberAttributes<DebugName, EnumAttributes<DebugName>::Attribute>;

std::span<const DebugNameMember> EnumAttributes<DebugName>::Members() {
  // These arrays must stay static: the table's spans and the returned span point into them after
  // the call ends.
  static constexpr Attribute IsDebug[] = {
      DescriptionAttribute{"Debug mode: the debug scene, the GM console and the tracking console"}};
  static constexpr Attribute DevServer[] = {DescriptionAttribute{"Development server (only in debug mode)"}};
  static constexpr Attribute LogEvent[] = {
      DescriptionAttribute{"Analytics events on the tracking console (only in debug mode)"}};
  static constexpr DebugNameMember members[] = {
      {DebugName::IsDebug, IsDebug}, {DebugName::DevServer, DevServer}, {DebugName::LogEvent, LogEvent}};
  return members;
}

}  // namespace game
