#pragma once

// The record concept of JsonRecord.h without the JSON library, for headers that only need to
// know whether a type is a record.

namespace engine::json {

namespace detail {
struct FieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};
}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) { record.Fields(probe); };

}  // namespace engine::json
