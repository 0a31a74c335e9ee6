#include "engine/core/Log.h"

int main() {
  engine::Log::Info("tycoon starting");
  return 0;
}
