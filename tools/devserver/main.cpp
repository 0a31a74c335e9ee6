// devserver --port P --db FILE [--config FILE] [--test-controls]
// The backend stand-in on 127.0.0.1. With --port 0 it picks a free port; either way it prints
// the port on the first line of standard output once it is ready for requests. It serves until
// it is terminated. --test-controls serves the /dev/ routes the tests steer it with.

#include <cstdio>
#include <string>

#include "DevDatabase.h"
#include "DevServer.h"
#include "DevServerConfig.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: devserver --port P --db FILE [--config FILE] [--test-controls]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  std::string database;
  std::string configPath = TYCOON_DEVSERVER_DEFAULT_CONFIG;
  bool testControls = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--test-controls") {
      testControls = true;
      continue;
    }
    if (i + 1 >= argc) {
      return Usage();
    }
    const std::string value = argv[++i];
    if (option == "--port") {
      try {
        port = std::stoi(value);
      } catch (...) {
        return Usage();
      }
    } else if (option == "--db") {
      database = value;
    } else if (option == "--config") {
      configPath = value;
    } else {
      return Usage();
    }
  }
  if (port < 0 || port > 65535 || database.empty()) {
    return Usage();
  }

  devserver::DevServerConfig config;
  std::string error;
  if (!devserver::DevServerConfig::Load(configPath, config, error)) {
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return 1;
  }
  config.testControls = testControls;
  devserver::DevDatabase store;
  if (!store.Open(database, error)) {
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return 1;
  }
  devserver::DevServer server(std::move(config), store);
  const int bound = server.Bind(port);
  if (bound <= 0) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  // A termination signal ends the process at once: every write is already committed.
  std::printf("%d\n", bound);
  std::fflush(stdout);
  return server.Run() ? 0 : 1;
}
