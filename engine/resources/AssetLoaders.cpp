/*
 * Keeps one map from asset type to loader, which the templates in the header fill and query
 * through RegisterRead and Find. The map is built on first use with the TextAsset loader already
 * in it, so registering works however early it happens. When a type has no loader, Missing logs it
 * and hands back the null that For returns.
 */
#include "engine/resources/AssetLoaders.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// A readable type name for log lines, or the raw name when demangling fails. The demangled buffer
// comes from malloc, so it is copied into the string before being freed; freeing null is harmless.
std::string TypeName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::unordered_map<std::type_index, AssetLoaders::Loader>& Registry() {
  static std::unordered_map<std::type_index, AssetLoaders::Loader> registry = [] {
    std::unordered_map<std::type_index, AssetLoaders::Loader> builtIn;
    builtIn.emplace(typeid(TextAsset),
                    AssetLoaders::Loader{TypeName(typeid(TextAsset)),
                                         {".txt", ".json", ".bytes"},
                                         [](const AssetFile& file, std::string& error) {
                                           std::vector<LoadedAsset> assets;
                                           if (auto text = AssetLoaders::ReadText(file, error)) {
                                             assets.push_back({file.path.stem().string(),
                                                               std::make_shared<const TextAsset>(
                                                                   TextAsset{std::move(*text)})});
                                           }
                                           return assets;
                                         }});
    return builtIn;
  }();
  return registry;
}

}  // namespace

// Leaves the error untouched on success, so a caller should judge by the returned optional.
std::optional<std::string> AssetLoaders::ReadText(const AssetFile& file, std::string& error) {
  auto text = Files::ReadAll(file.path);
  if (!text) {
    error = "cannot read " + file.path.string();
  }
  return text;
}

void AssetLoaders::RegisterRead(std::type_index type, std::vector<std::string> extensions, Read read) {
  // A second registration for a type replaces the first. Pointers from Find stay valid as other
  // types are added, since the map does not move its elements, but they then show the replaced
  // loader.
  Registry().insert_or_assign(type, Loader{TypeName(type), std::move(extensions), std::move(read)});
}

const AssetLoaders::Loader* AssetLoaders::Find(std::type_index type) {
  const auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : &it->second;
}

const AssetLoaders::Loader* AssetLoaders::Missing(std::type_index type) {
  // Once per type: lazy references ask at every use.
  static std::unordered_set<std::type_index> reported;
  // The insert succeeds only the first time a type is seen, which is what limits the log to one
  // line.
  if (reported.insert(type).second) {
    Log::Error("[Resources] no asset loader is registered for " + TypeName(type));
  }
  return nullptr;
}

void AssetLoaders::WarnAbout(const AssetFile& file, const std::string& warning) {
  if (!warning.empty()) {
    Log::Warning("[Resources] asset \"" + file.name + "\": " + warning);
  }
}

}  // namespace engine
