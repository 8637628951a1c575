/*
 * Plays one battle in a child process and brings its result back as JSON. Play turns the battle
 * into command line arguments, spawns the program with its output and errors sent to files in the
 * given folder, waits for it to end, and only then reads those files. The file names are fixed, so
 * battles that run at the same time need a folder each.
 */
#include "Stage_Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace stage_child {

namespace {

constexpr int kUnfinished = 2;  // the exit code of a battle that ran out of game time

std::string ListText(const std::vector<int>& list) {
  std::string text;
  for (int value : list) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

}  // namespace

std::vector<std::string> Args(const Battle& battle) {
  std::vector<std::string> args = {"stage",
                                   "--part",
                                   std::to_string(battle.part),
                                   "--stage",
                                   std::to_string(battle.stage),
                                   "--level",
                                   std::to_string(battle.level)};
  // Empty lists are left out, so the child never gets one of these options with an empty value.
  if (!battle.deck.empty()) args.insert(args.end(), {"--deck", ListText(battle.deck)});
  if (!battle.card_levels.empty())
    args.insert(args.end(), {"--card-levels", ListText(battle.card_levels)});
  args.insert(args.end(),
              {"--seed", std::to_string(battle.seed), "--speed", std::to_string(battle.speed)});
  return args;
}

// Gives the child's process id, or -1 if it did not start; the caller has to wait for the child.
// The program is not looked up in PATH, so self must be a usable path, and the folder of the
// output file must exist already.
pid_t Spawn(const std::string& self, const std::vector<std::string>& args,
            const std::filesystem::path& out, const std::filesystem::path& temp) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::string errors = out.string() + ".err";
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(self.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  // The inherited TMPDIR is dropped before the new one is added, since with two entries the child
  // might read the old one.
  for (char** variable = environ; *variable; ++variable)
    if (std::string_view(*variable).substr(0, 7) != "TMPDIR=") variables.emplace_back(*variable);
  variables.push_back("TMPDIR=" + temp.string());
  // Pointers are taken only once the list of variables is complete, because adding a string can
  // move the others and leave earlier pointers dangling.
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, self.c_str(), &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// The last line that parses as a JSON object wins, so log lines and broken JSON around it do no
// harm. Without such a line the result is null.
nlohmann::json ResultOf(const std::string& output) {
  std::istringstream lines(output);
  nlohmann::json result;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{')
      if (auto parsed = nlohmann::json::parse(line, nullptr, false); parsed.is_object())
        result = std::move(parsed);
  return result;
}

// A file that cannot be opened reads as empty text, which Play then treats as no result or no
// error message.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json Play(const std::string& self, const Battle& battle,
                    const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path out = folder / "battle.json";
  const pid_t pid = Spawn(self, Args(battle), out, folder);
  if (pid < 0) {
    error = "the battle could not be started";
    return nullptr;
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) {
      error = "the battle was lost track of";
      return nullptr;
    }
  nlohmann::json result = ResultOf(ReadAll(out));
  // Running out of game time is an answer, not a failure, but only if exit code and printed result
  // agree. An exit code of 2 without that result is handled as an error below.
  const bool unfinished = WIFEXITED(status) && WEXITSTATUS(status) == kUnfinished &&
                          result.is_object() && result.value("result", "") == "unfinished";
  if (unfinished) return result;
  // A child ended by a signal fails here even if it had already printed a result. The message is
  // the start of its error output, at most 200 bytes.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !result.is_object()) {
    error = ReadAll(out.string() + ".err");
    if (error.size() > 200) error.resize(200);
    if (error.empty()) error = "the battle printed no result";
    return nullptr;
  }
  return result;
}

}  // namespace stage_child
