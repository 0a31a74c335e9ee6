#pragma once

#include <string>
#include <utility>

namespace game {

// Route and method of one backend call; one subclass per route sets both.
struct LumoAPIOperation {
  LumoAPIOperation(std::string typeName, std::string httpMethod, std::string path)
      : name(std::move(typeName)), method(std::move(httpMethod)), route(std::move(path)) {}

  std::string name;    // the operation's type name, for the logs
  std::string method;  // "POST" or "GET"
  std::string route;   // below the domain, beginning with "/"

  // The current backend user id, or "no_user_id" while there is none.
  static std::string UserIdOrNone();
  // The current backend user id, or "" while there is none.
  static std::string UserIdOrEmpty();
  // Escapes everything but letters, digits, "-", "_", "." and "~" for a query or path part.
  static std::string Escape(const std::string& value);
};

}  // namespace game
