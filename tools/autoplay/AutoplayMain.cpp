// morvandel-autoplay: the game played by a program, as CI plays it. Each way of playing is a
// subcommand with its own options; `stage` plays one stage battle to its end, `tour` visits
// every screen of the title and the lobby.

#include <CLI/CLI.hpp>

#include "Stage_Run.h"
#include "Tour_Run.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays Morvandel without a window, by pointer events only."};
  cli.require_subcommand(1);
  Stage_Run::Options stage;
  CLI::App& stage_command = Stage_Run::AddTo(cli, stage);
  Tour_Run::Options tour;
  CLI::App& tour_command = Tour_Run::AddTo(cli, tour);
  CLI11_PARSE(cli, argc, argv);
  if (stage_command.parsed()) return Stage_Run::Run(stage);
  if (tour_command.parsed()) return Tour_Run::Run(tour);
  return 1;
}
