// Tests run without a display or sound device and never see the player's data, however they are
// started. CTest cannot be handed more than one variable through the discovered tests'
// ENVIRONMENT (the list comes apart on the way), so the test program sets them itself, before
// any test or SDL reads them. The drivers stay as given if someone asks for others; the data
// goes to test-home in the build folder, beside the folder of the test program.

#include <cstdlib>
#include <filesystem>

namespace {

const bool kEnvironmentSet = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto home = program.parent_path().parent_path() / "test-home";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
  }
  return true;
}();

}  // namespace
