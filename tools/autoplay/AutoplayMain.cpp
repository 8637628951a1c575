// morvandel-autoplay: the game played by a program, as CI plays it. Each way of playing is a
// subcommand with its own options: `stage` plays one stage battle to its end, `first-run` a new
// player's first minutes, `league` one league run from the lobby, and `tour` visits every screen.

#include <CLI/CLI.hpp>

#include "First_Run.h"
#include "League_Run.h"
#include "Stage_Run.h"
#include "Tour_Run.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays Morvandel without a window, by pointer events only."};
  cli.require_subcommand(1);
  Stage_Run::Options stage;
  CLI::App& stage_command = Stage_Run::AddTo(cli, stage);
  First_Run::Options first_run;
  CLI::App& first_run_command = First_Run::AddTo(cli, first_run);
  League_Run::Options league;
  CLI::App& league_command = League_Run::AddTo(cli, league);
  Tour_Run::Options tour;
  CLI::App& tour_command = Tour_Run::AddTo(cli, tour);
  CLI11_PARSE(cli, argc, argv);
  if (stage_command.parsed()) return Stage_Run::Run(stage);
  if (first_run_command.parsed()) return First_Run::Run(first_run);
  if (league_command.parsed()) return League_Run::Run(league);
  if (tour_command.parsed()) return Tour_Run::Run(tour);
  return 1;
}
