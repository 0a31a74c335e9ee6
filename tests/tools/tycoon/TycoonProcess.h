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

  struct Finished {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
  };
  // Runs the game with just these arguments to its end.
  static Finished Run(const std::vector<std::string>& arguments) {
    const std::string binary = Binary();
    std::vector<std::string> all{binary};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
      return {};
    }
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      for (const int fd : {out[0], out[1], err[0], err[1]}) {
        close(fd);
      }
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Finished finished;
    finished.out = ReadToEnd(out[0]);
    finished.err = ReadToEnd(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
  }

  enum class Display { Headless, Window };

  // Starts the game against the domain, with its data and log in the folder; in a window on the
  // display when asked.
  TycoonProcess(const std::filesystem::path& folder, const std::string& domain, std::vector<std::string> extra,
                const std::string& logName = "game.log", Display display = Display::Headless)
      : log_(folder / logName) {
    std::vector<std::string> arguments{Binary(), "--data-dir", (folder / "data").string(),
                                       "--log", log_.string(), "--set", "DevDomain=" + domain,
                                       "--set", "ProductionDomain=" + domain};
    if (display == Display::Headless) {
      arguments.insert(arguments.begin() + 1, "--headless");
    }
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
  pid_t Pid() const { return pid_; }
  // The exit code; -1 when it did not end by itself.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::Files::ReadAll(log_).value_or(""); }
  // Waits until the log holds the text (true) or the game ended or the limit passed (false).
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Log().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || waitpid(pid_, nullptr, WNOHANG) != 0) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  static std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(fd, buffer, sizeof(buffer))) > 0;) {
      text.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return text;
  }

  std::filesystem::path log_;
  pid_t pid_ = -1;
};

}  // namespace tests
