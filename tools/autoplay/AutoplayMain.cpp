// morvandel-autoplay: the game played by a program, as CI plays it. Each way of playing is a
// subcommand with its own options: `stage` plays one stage battle to its end, `campaign`
// measures the card level that each story stage asks for, `first-run` plays a new player's first
// minutes, `league` one league run from the lobby, `tour` visits every screen, `economy` buys,
// opens and claims in the lobby, checking the stored record after each, `economy-sim` plays a
// free player's days by the tables, `monkey` presses at random through every scene, and `trips`
// goes between lobby and battle, timing the scenes it builds and measuring memory, and `script`
// plays a play script, one step a line.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Campaign_Run.h"
#include "Economy_Run.h"
#include "Economy_Sim.h"
#include "First_Run.h"
#include "League_Run.h"
#include "Monkey_Run.h"
#include "Script_Run.h"
#include "Stage_Run.h"
#include "Tour_Run.h"
#include "Trips_Run.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays Morvandel without a window, by pointer events only."};
  cli.require_subcommand(1);
  Stage_Run::Options stage;
  CLI::App& stage_command = Stage_Run::AddTo(cli, stage);
  First_Run::Options first_run;
  CLI::App& first_run_command = First_Run::AddTo(cli, first_run);
  League_Run::Options league;
  CLI::App& league_command = League_Run::AddTo(cli, league);
  Campaign_Run::Options campaign;
  CLI::App& campaign_command = Campaign_Run::AddTo(cli, campaign);
  Tour_Run::Options tour;
  CLI::App& tour_command = Tour_Run::AddTo(cli, tour);
  Economy_Run::Options economy;
  CLI::App& economy_command = Economy_Run::AddTo(cli, economy);
  Economy_Sim::Options economy_sim;
  CLI::App& economy_sim_command = Economy_Sim::AddTo(cli, economy_sim);
  Monkey_Run::Options monkey;
  CLI::App& monkey_command = Monkey_Run::AddTo(cli, monkey);
  Script_Run::Options script;
  CLI::App& script_command = Script_Run::AddTo(cli, script);
  Trips_Run::Options trips;
  CLI::App& trips_command = Trips_Run::AddTo(cli, trips);
  CLI11_PARSE(cli, argc, argv);
  if (stage_command.parsed()) return Stage_Run::Run(stage);
  if (first_run_command.parsed()) return First_Run::Run(first_run);
  if (league_command.parsed()) return League_Run::Run(league);
  if (tour_command.parsed()) return Tour_Run::Run(tour);
  if (economy_command.parsed()) return Economy_Run::Run(economy);
  if (monkey_command.parsed()) return Monkey_Run::Run(monkey);
  if (trips_command.parsed()) return Trips_Run::Run(trips);
  if (script_command.parsed()) return Script_Run::Run(script);
  // The campaign's battles, and the free player's played ones, are child runs of this same
  // program.
  std::error_code ec;
  const std::filesystem::path self_path = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string self = ec ? std::string(argv[0]) : self_path.string();
  if (campaign_command.parsed()) return Campaign_Run::Run(campaign, self);
  if (economy_sim_command.parsed()) return Economy_Sim::Run(economy_sim, self);
  return 1;
}
