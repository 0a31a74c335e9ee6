// devserver --port P --db FILE [--config FILE]
// The backend stand-in on 127.0.0.1. With --port 0 it picks a free port; either way it prints
// the port on the first line of standard output once it is ready for requests. It serves until
// it is terminated.

#include <cstdio>
#include <string>

#include "DevDatabase.h"
#include "DevServer.h"
#include "DevServerConfig.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: devserver --port P --db FILE [--config FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  std::string database;
  std::string configPath = TYCOON_DEVSERVER_DEFAULT_CONFIG;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--port") {
      try {
        port = std::stoi(argv[i + 1]);
      } catch (...) {
        return Usage();
      }
    } else if (option == "--db") {
      database = argv[i + 1];
    } else if (option == "--config") {
      configPath = argv[i + 1];
    } else {
      return Usage();
    }
  }
  if (argc % 2 == 0 || port < 0 || port > 65535 || database.empty()) {
    return Usage();
  }

  devserver::DevServerConfig config;
  std::string error;
  if (!devserver::DevServerConfig::Load(configPath, config, error)) {
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return 1;
  }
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
