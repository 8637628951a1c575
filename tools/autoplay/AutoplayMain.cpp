// morvandel-autoplay: the game played by a program, as CI plays it. Each way of playing is a
// subcommand with its own options; `stage` plays one stage battle to its end and `campaign`
// measures the card level that each story stage asks for.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Campaign_Run.h"
#include "Stage_Run.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays Morvandel without a window, by pointer events only."};
  cli.require_subcommand(1);
  Stage_Run::Options stage;
  CLI::App& stage_command = Stage_Run::AddTo(cli, stage);
  Campaign_Run::Options campaign;
  CLI::App& campaign_command = Campaign_Run::AddTo(cli, campaign);
  CLI11_PARSE(cli, argc, argv);
  if (stage_command.parsed()) return Stage_Run::Run(stage);
  if (campaign_command.parsed()) {
    // The campaign's battles are child runs of this same program.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return Campaign_Run::Run(campaign, ec ? std::string(argv[0]) : self.string());
  }
  return 1;
}
