/*
 * Fills a default-built record from JSON text, and has a macro that instantiates this reader for
 * one record type.
 */
#pragma once

// The definition behind SettingsAsset<T>; include it only in .cpp files.

#include "engine/json/JsonRecord.h"
#include "engine/resources/SettingsAsset.h"

template <class T>
std::shared_ptr<const T> engine::SettingsAsset<T>::FromText(std::string_view text, std::string& error,
                                                             std::string& warning) {
  json::Json parsed;
  if (!json::Parse(text, parsed) || !parsed.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto asset = std::make_shared<T>();
  if (!json::Read(parsed, *asset)) {
    warning = "some fields have the wrong type and keep their defaults";
  }
  return asset;
}

// Explicit instantiation puts the code of FromText in the one .cpp that uses the macro; the user
// writes the semicolon.
#define TYCOON_SETTINGS_ASSET(Type) template struct engine::SettingsAsset<Type>
