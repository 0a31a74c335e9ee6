#pragma once

namespace engine {

// Where one HTTP request stands. The last five are final: the completion handler sees one of them.
enum class HttpRequestState {
  Initial = 0,
  Queued = 1,      // waiting for a free connection to its host
  Processing = 2,  // handed to the transfer engine
  Finished = 3,    // a reply arrived, whatever its status
  Error = 4,       // the transfer failed (refused, reset, bad URL, ...)
  Aborted = 5,
  ConnectionTimedOut = 6,  // no connection within the connect time-out
  TimedOut = 7,            // connected, but the whole request outlasted its time-out
};

const char* HttpRequestStateName(HttpRequestState state);

}  // namespace engine
