#pragma once
// The services of the machine the game runs on, as far as a desktop has them: the clipboard,
// opening a web page or a prepared mail in the player's own programs, the build's version, the
// system language, the two device identifiers, network reachability, quitting, screen sleep,
// multi-touch and the frame rate.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// The languages the system can report. The game's texts exist in four of them.
enum class SystemLanguage {
  Unknown,
  English,
  Korean,
  Japanese,
  ChineseTraditional,
  ChineseSimplified,
  Chinese,  // Chinese without a script or region
  French,
  German,
  Spanish,
  Italian,
  Portuguese,
  Russian,
};

// "English", "ChineseTraditional", ...
const char* LanguageName(SystemLanguage language);
// From a locale's language code and its region or script ("ko", "KR"; "zh", "TW"; "zh", "Hant").
SystemLanguage LanguageFromLocale(std::string_view language, std::string_view region);
// From a POSIX locale name such as "ja_JP.UTF-8" or "zh_TW".
SystemLanguage LanguageFromPosixLocale(std::string_view locale);

// `bytes` bytes of the system's random source as lower-case hex digits: the random part of
// the ids the game makes (request ids, stand-in receipts and advert rewards).
std::string RandomHex(size_t bytes);

enum class InternetReachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

// One network interface as the reachability rule sees it.
struct NetworkInterface {
  bool up = false;
  bool loopback = false;
  bool has_address = false;
};
// Reachable through any interface that is up and has an address other than loopback; always
// reachable when the game's server runs on this machine.
InternetReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces,
                                    bool server_on_this_machine);

class Device {
 public:
  // `data_folder` keeps the identifiers; empty keeps them in memory only.
  Device(std::filesystem::path data_folder, bool server_on_this_machine);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The device of the running game; tests may install their own.
  static Device& Instance();
  static void Install(Device* device);

  // The system clipboard while a window system is up, else a clipboard of this process.
  void SetClipboardText(std::string text);
  std::string ClipboardText() const;

  // Opens an http, https or mailto link with the desktop's opener, started directly with the
  // link as its one argument (no shell). Anything else is refused. False when refused or the
  // opener could not be started.
  bool OpenURL(std::string_view url);
  // The program that opens links; "xdg-open" unless changed.
  void SetOpener(std::string program) { opener_ = std::move(program); }
  // "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body
  // percent-encoded; empty when `address` is not a plain mail address.
  static std::string MailLink(std::string_view address, std::string_view subject,
                              std::string_view body);

  // The build's version text, "0.1.0".
  static std::string ApplicationVersion();
  // The first preferred locale of the system, else $LANG.
  SystemLanguage GetSystemLanguage() const;

  // Made once on this device and kept in the data folder.
  const std::string& AdvertisingIdentifier();
  const std::string& DeviceUniqueIdentifier();

  InternetReachability Reachability() const;

  // Asks the game loop to end after this frame.
  void Quit(engine::World& world);

  // Whether the screen may dim and sleep while the game runs.
  void SetScreenSleep(bool allowed);
  bool ScreenSleepAllowed() const { return screen_sleep_allowed_; }
  // Whether more than one finger counts; the input system reads this.
  void SetMultiTouch(bool enabled) { multi_touch_ = enabled; }
  bool MultiTouchEnabled() const { return multi_touch_; }
  // Frames per second the game loop aims for.
  void SetTargetFrameRate(int fps);
  int TargetFrameRate() const { return target_frame_rate_; }

 private:
  void LoadIdentifiers();
  void ReapOpeners();

  std::filesystem::path data_folder_;
  bool server_on_this_machine_;
  std::string clipboard_;
  std::string opener_ = "xdg-open";
  std::vector<pid_t> openers_;
  bool identifiers_loaded_ = false;
  std::string advertising_id_;
  std::string device_id_;
  bool screen_sleep_allowed_ = true;
  bool multi_touch_ = true;
  int target_frame_rate_ = 60;
};

}  // namespace platform
