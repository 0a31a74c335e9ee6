#pragma once

// Starts the devserver binary on a free loopback port for a test and stops it at scope end.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

class DevServerProcess {
 public:
  // An empty configPath runs the devserver's own configuration; the extra arguments follow
  // (such as "--test-controls").
  explicit DevServerProcess(const std::string& databasePath, std::string configPath = {},
                            std::vector<std::string> extra = {})
      : database_(databasePath), config_(std::move(configPath)), extra_(std::move(extra)) {
    Start();
  }

  // The build's devserver: the one the test target names, else the one beside this executable.
  static std::string Binary() {
#ifdef TYCOON_DEVSERVER_PATH
    return TYCOON_DEVSERVER_PATH;
#else
    std::error_code error;
    return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "devserver").string();
#endif
  }
  ~DevServerProcess() { Stop(); }
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  // 0 when the server did not come up.
  int Port() const { return port_; }
  std::string Domain() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    port_ = 0;
  }
  void Restart() {
    Stop();
    Start();
  }

  // Runs the binary with the arguments and waits for it; its exit code.
  static int RunAndWait(const std::vector<std::string>& arguments) {
    const std::string binary = Binary();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  void Start() {
    int out[2];
    if (pipe(out) != 0) {
      return;
    }
    const std::string binary = Binary();
    std::vector<std::string> arguments{binary, "--port", "0", "--db", database_};
    if (!config_.empty()) {
      arguments.insert(arguments.end(), {"--config", config_});
    }
    arguments.insert(arguments.end(), extra_.begin(), extra_.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    // The first line is the port, printed once the server listens.
    std::string line;
    pollfd ready{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&ready, 1, 10000) > 0) {
      char buffer[64];
      const ssize_t count = read(out[0], buffer, sizeof(buffer));
      if (count <= 0) {
        break;
      }
      line.append(buffer, static_cast<size_t>(count));
    }
    close(out[0]);
    try {
      port_ = std::stoi(line);
    } catch (...) {
      port_ = 0;
    }
  }

  std::string database_;
  std::string config_;
  std::vector<std::string> extra_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tests
