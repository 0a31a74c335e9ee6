#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Handlers run in subscription order; a handler added while the event
// is being raised first runs at the next raise, one removed while it is raised is not called.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;  // 0 is never handed out

  Token Add(Handler handler) {
    if (!handler) {
      return 0;
    }
    const Token token = ++lastToken_;
    entries_.push_back({token, std::move(handler)});
    return token;
  }

  // False when the token names no current subscription.
  bool Remove(Token token) {
    for (auto& entry : entries_) {
      if (entry.token == token && token != 0) {
        entry.token = 0;
        if (raising_ == 0) {
          Compact();
        } else {
          needsCompact_ = true;
        }
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : entries_) {
      entry.token = 0;
    }
    if (raising_ == 0) {
      entries_.clear();
    } else {
      needsCompact_ = true;
    }
  }

  void Invoke(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      if (entries_[i].token != 0) {
        // A copy keeps the handler alive if it removes itself while running.
        Handler handler = entries_[i].handler;
        handler(args...);
      }
    }
    if (--raising_ == 0 && needsCompact_) {
      Compact();
    }
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  std::size_t Count() const {
    std::size_t live = 0;
    for (const auto& entry : entries_) {
      live += entry.token != 0 ? 1 : 0;
    }
    return live;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
    needsCompact_ = false;
  }

  std::vector<Entry> entries_;
  Token lastToken_ = 0;
  int raising_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
