/*
 * Turns a type's runtime name into its bare class name by demangling it, then cutting off template
 * arguments and enclosing scopes.
 */
#include "game/core/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments are not part of the simple name.
  if (const auto angle = name.find('<'); angle != std::string::npos) {
    name.erase(angle);
  }
  // Must follow the cut above, since arguments can hold scopes too: "game::Pool<game::Item>"
  // becomes "game::Pool", then "Pool".
  if (const auto scope = name.rfind("::"); scope != std::string::npos) {
    name.erase(0, scope + 2);
  }
  return name;
}

}  // namespace game
