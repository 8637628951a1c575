// morvandel-server: serves the game's database, web service and clock for many players, and
// carries the operator's commands for mail, notices, the server state and the version.

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "server/Accounts.h"
#include "server/League_Season.h"
#include "server/Operator.h"
#include "server/Server.h"
#include "server/Store.h"

namespace {

// The one thing shared between the signal handler and Serve; this type is what the language lets a
// handler write.
volatile std::sig_atomic_t stop_requested = 0;

// Only raises the flag. Logging and stopping the server are not allowed inside a signal handler,
// so Serve does both once it sees the flag.
void RequestStop(int) {
  stop_requested = 1;
}

// Runs the server on this process until SIGINT or SIGTERM; 1 when it could not start, 0 after an
// orderly stop.
int Serve(const server::ServerOptions& options) {
  std::string error;
  auto running = server::Server::Start(options, &error);
  if (!running) {
    spdlog::critical("{}", error);
    return 1;
  }
  // A PostgreSQL URL may hold a password: the log names only the engine.
  spdlog::info("serving {} on {}:{}",
               options.store.empty()                    ? options.data_dir.string()
               : options.store.rfind("sqlite:", 0) == 0 ? options.store.substr(7)
                                                        : std::string("a PostgreSQL database"),
               options.bind_address, running->Port());
  // A line on standard output tells a script which port was taken when 0 was asked for.
  std::cout << "port " << running->Port() << std::endl;
  // From here on both signals end in the loop below, which notices the flag within about 100 ms.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  while (!stop_requested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  spdlog::info("stopping");
  running->Stop();
  return 0;
}

// Runs one operator command on the data folder and prints its answer.
int Operate(const server::ServerOptions& options,
            const std::function<server::Outcome(server::Store&)>& command) {
  // The command opens the store itself and needs no running server. An empty store name goes along
  // with the data folder's file path.
  std::string error;
  auto store = server::Store::OpenNamed(options.store, options.data_dir / "morvandel.db", &error);
  if (!store) {
    spdlog::critical("{}", error);
    return 1;
  }
  const auto outcome = command(*store);
  (outcome.status < 400 ? std::cout : std::cerr)
      << (outcome.body.empty() ? "done" : outcome.body) << std::endl;
  // A status of 400 or more is a failure: its answer went to standard error and the exit code is
  // 1, so scripts can tell it from success.
  return outcome.status < 400 ? 0 : 1;
}

}  // namespace

// Options are bound to variables first, then parsed in one go, then checked and completed. After
// that exactly one thing happens: an operator command or serving.
int main(int argc, char** argv) {
  // The log goes to standard error; standard output carries only the port line.
  spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
  CLI::App app{"Morvandel's server: database, web service and clock"};
  server::ServerOptions options;
  std::string data_dir;
  app.add_option("--data-dir", data_dir, "folder of the database");
  app.add_option("--store", options.store,
                 "where the data is kept: sqlite:FILE or a postgresql:// URL (by default the "
                 "folder's SQLite file)");
  app.add_option("--port", options.port, "port to listen on (0: any free one)");
  app.add_option("--bind", options.bind_address, "address to listen on (loopback by default)");
  app.add_option("--assets", options.assets_dir, "folder of the server's seed data and tables");
  app.add_option("--threads", options.threads, "threads that serve connections");
  app.add_flag("--accept-standin-receipts", options.accept_standin_receipts,
               "grant the purchases of the game's stand-in store, which charges nothing");
  // A reference, so the options below write straight into what Serve hands to the server.
  auto& limits = options.limits;
  app.add_option("--max-streams", limits.streams, "event streams open at once per player")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-stream-queue", limits.stream_queue_bytes,
                 "bytes an event stream may leave unread before it is dropped")
      ->check(CLI::PositiveNumber);
  app.add_option("--max-record-bytes", limits.record_bytes, "stored bytes of one player's record")
      ->check(CLI::PositiveNumber);
  app.add_option("--requests-per-second", limits.requests_per_second,
                 "requests a second per player or signed-out address (0: no bound)");
  app.add_option("--request-burst", limits.request_burst, "requests at once over that rate");
  app.add_option("--signups-per-second", limits.signups_per_second,
                 "new guest accounts a second per address (0: no bound)");
  app.add_option("--signup-burst", limits.signup_burst, "new guest accounts at once over that");
  // No subcommand means serving; two at once are a usage error.
  app.require_subcommand(0, 1);

  // The parser keeps references to these drafts and fills them while parsing, so they must live
  // until then; the commands at the end read them.
  server::MailDraft mail;
  auto* mail_cmd = app.add_subcommand("mail", "send a mail with a reward");
  mail_cmd->add_option("--to", mail.to, "user id, or * for every account")->required();
  mail_cmd->add_option("--type", mail.type, "reward kind")->required();
  mail_cmd->add_option("--amount", mail.amount, "amount of the reward")->required();
  mail_cmd->add_option("--days", mail.days, "days until it expires");
  mail_cmd->add_option("--from", mail.from, "sender line");
  mail_cmd->add_option("--en", mail.text_en, "message in English")->required();
  mail_cmd->add_option("--kr", mail.text_kr, "message in Korean");
  mail_cmd->add_option("--jp", mail.text_jp, "message in Japanese");
  mail_cmd->add_option("--ct", mail.text_ct, "message in Traditional Chinese");

  server::NoticeDraft notice;
  auto* notice_cmd = app.add_subcommand("notice", "post a notice");
  notice_cmd->add_option("--title-en", notice.title_en)->required();
  notice_cmd->add_option("--text-en", notice.text_en)->required();
  notice_cmd->add_option("--title-kr", notice.title_kr);
  notice_cmd->add_option("--text-kr", notice.text_kr);
  notice_cmd->add_option("--title-jp", notice.title_jp);
  notice_cmd->add_option("--text-jp", notice.text_jp);
  notice_cmd->add_option("--title-ct", notice.title_ct);
  notice_cmd->add_option("--text-ct", notice.text_ct);

  int status = 1;
  std::string message;
  auto* state_cmd =
      app.add_subcommand("state", "open the game (1) or close it for maintenance (0)");
  state_cmd->add_option("status", status)->required();
  state_cmd->add_option("--message", message, "shown while closed");

  std::string version;
  auto* version_cmd = app.add_subcommand("version", "set the version builds are checked against");
  version_cmd->add_option("version", version)->required();

  auto* season_cmd = app.add_subcommand("season-end", "end the running league season now");
  // Belongs to the program and not to the subcommand, because serving and ending a season both use
  // the length.
  int64_t season_days = 14;
  app.add_option("--season-days", season_days, "days a league season runs")
      ->check(CLI::Range(int64_t(1), int64_t(366)));

  // Returns from main on --help or a usage error, before any store is opened.
  CLI11_PARSE(app, argc, argv);
  // Either one is enough, so neither can be marked as required by itself. The check runs on the
  // text, before it becomes a path.
  if (data_dir.empty() && options.store.empty()) {
    std::cerr << "--data-dir or --store is needed" << std::endl;
    return 2;
  }
  // 14 days make 1,209,600 seconds. The option's range of 1 to 366 keeps the product positive and
  // far from overflow.
  options.season_seconds = season_days * 24 * 3600;
  options.data_dir = data_dir;
  // Fill notice texts left out with the English ones, so every language shows something.
  for (auto* text : {&notice.title_kr, &notice.title_jp, &notice.title_ct})
    if (text->empty()) *text = notice.title_en;
  for (auto* text : {&notice.text_kr, &notice.text_jp, &notice.text_ct})
    if (text->empty()) *text = notice.text_en;
  // The same for a mail, whose English text the parser insists on. When no mail is being sent this
  // only fills an unused draft.
  for (auto* text : {&mail.text_kr, &mail.text_jp, &mail.text_ct})
    if (text->empty()) *text = mail.text_en;

  // A subcommand tests true when it was given on the command line, and at most one can be. The
  // functions are called without their namespace: the Store argument leads the lookup to it.
  if (*mail_cmd) return Operate(options, [&](auto& s) { return SendMail(s, mail); });
  if (*notice_cmd) return Operate(options, [&](auto& s) { return PostNotice(s, notice); });
  if (*state_cmd)
    return Operate(options, [&](auto& s) { return SetServerState(s, status, message); });
  if (*version_cmd) return Operate(options, [&](auto& s) { return SetServerVersion(s, version); });
  if (*season_cmd)
    return Operate(options, [&](auto& s) {
      // The current time is taken when the command runs, after the store has opened, and the
      // season length is the one serving would use.
      return server::EndSeasonNow(s, server::UnixNow(), {.length_seconds = options.season_seconds});
    });
  // Reached only without a subcommand.
  return Serve(options);
}
