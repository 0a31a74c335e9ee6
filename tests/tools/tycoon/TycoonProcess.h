#pragma once

// Runs the built game executable as a player would start it, with its log in a file.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Files.h"

namespace tests {

class TycoonProcess {
 public:
  // The game beside this test executable.
  static std::string Binary() {
    std::error_code error;
    return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "tycoon").string();
  }

  // Starts the game against the domain, with its data and log in the folder.
  TycoonProcess(const std::filesystem::path& folder, const std::string& domain, std::vector<std::string> extra,
                const std::string& logName = "game.log")
      : log_(folder / logName) {
    std::vector<std::string> arguments{Binary(), "--headless", "--data-dir", (folder / "data").string(),
                                       "--log", log_.string(), "--set", "DevDomain=" + domain,
                                       "--set", "ProductionDomain=" + domain};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TycoonProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  TycoonProcess(const TycoonProcess&) = delete;
  TycoonProcess& operator=(const TycoonProcess&) = delete;

  void Signal(int signal) const { kill(pid_, signal); }
  // The exit code; -1 when it did not end by itself.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::Files::ReadAll(log_).value_or(""); }

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

}  // namespace tests
