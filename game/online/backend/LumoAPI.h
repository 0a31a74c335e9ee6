#pragma once

namespace game {

// The three records of one backend call. The reply is parsed into a fresh output record,
// so `output` here stays as constructed.
template <class T_APIOperation, class T_APIInput, class T_APIOutput>
struct LumoAPI {
  T_APIOperation operation;
  T_APIInput input;
  T_APIOutput output;
};

}  // namespace game
