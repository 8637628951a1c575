/*
 * Gives the game its view of the machine: clipboard, links, language, identifiers, network state
 * and screen settings. Callers share one installed Device, or an in-memory fallback when none is
 * installed. Language and network queries gather raw facts from SDL, the environment or the system
 * and leave the decision to free functions that depend only on their arguments. Clipboard and
 * screen calls reach SDL only while its video part is running; the Device's own copy of the value
 * is kept either way.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Addresses.h"
#include "platform/AtomicFile.h"

extern char** environ;

namespace platform {

// Each byte is the low eight bits of one draw, written as two digits, so 16 bytes give 32
// characters.
std::string RandomHex(size_t bytes) {
  std::random_device source;
  std::string out;
  for (size_t i = 0; i < bytes; ++i) out += fmt::format("{:02x}", source() & 0xff);
  return out;
}

namespace {

Device* g_device = nullptr;

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A random (version 4) identifier in its usual 8-4-4-4-12 form.
std::string RandomUuid() {
  std::string hex = RandomHex(16);
  // Digit 12 carries the version and digit 16 the variant, whose fixed high bits leave only 8, 9,
  // a or b.
  hex[12] = '4';
  hex[16] = "89ab"[std::random_device{}() & 3];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20);
}

// Percent-encodes text for a link, so "a&b" becomes "a%26b" and cannot start a new field. libcurl
// allocates the result, so it is copied and then released with curl_free.
std::string Escape(std::string_view text) {
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

// The scheme of `url` in lower case, as libcurl reads it; empty when it is not a URL.
std::string SchemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  for (char c : url.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  return Lower(url.substr(0, colon));
}

}  // namespace

const char* LanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Italian:
      return "Italian";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Unknown:
      break;
  }
  return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view language, std::string_view region) {
  const std::string lang = Lower(language);
  const std::string where = Lower(region);
  if (lang == "zh") {
    // Chinese is split by region or script: "zh" with "TW" or "Hant" is traditional, with "SG"
    // simplified, and with anything unlisted plain Chinese.
    if (where == "tw" || where == "hk" || where == "mo" || where == "hant")
      return SystemLanguage::ChineseTraditional;
    if (where == "cn" || where == "sg" || where == "hans") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"en", SystemLanguage::English},  {"ko", SystemLanguage::Korean},
      {"ja", SystemLanguage::Japanese}, {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},   {"es", SystemLanguage::Spanish},
      {"it", SystemLanguage::Italian},  {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian},
  };
  for (const auto& [code, value] : kCodes)
    if (lang == code) return value;
  return SystemLanguage::Unknown;
}

// "zh_TW.UTF-8" is cut to "zh_TW" and split into "zh" and "TW", giving ChineseTraditional; "C"
// matches no code and gives Unknown.
SystemLanguage LanguageFromPosixLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return LanguageFromLocale(locale, {});
  return LanguageFromLocale(locale.substr(0, underscore), locale.substr(underscore + 1));
}

InternetReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces,
                                    bool server_on_this_machine) {
  // A server on this machine can be reached without a network, so the interfaces do not matter
  // then.
  if (server_on_this_machine) return InternetReachability::LocalNetwork;
  for (const auto& i : interfaces)
    if (i.up && !i.loopback && i.has_address) return InternetReachability::LocalNetwork;
  return InternetReachability::NotReachable;
}

Device::Device(std::filesystem::path data_folder, bool server_on_this_machine)
    : data_folder_(std::move(data_folder)), server_on_this_machine_(server_on_this_machine) {}

Device::~Device() {
  ReapOpeners();
  // The test keeps a device from clearing another one installed in its place.
  if (g_device == this) g_device = nullptr;
}

Device& Device::Instance() {
  if (!g_device) {
    // A tool or test that installed none gets a device that keeps everything in memory.
    static Device in_memory{std::filesystem::path{}, true};
    return in_memory;
  }
  return *g_device;
}

// The caller keeps ownership, and the device must outlive its use through Instance. Null brings
// back the in-memory fallback.
void Device::Install(Device* device) {
  g_device = device;
}

void Device::SetClipboardText(std::string text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
    engine::log::warn("clipboard: {}", SDL_GetError());
  // Moved only after SDL has read the text, and kept even if SDL refused it.
  clipboard_ = std::move(text);
}

// SDL's text comes first, so text copied in another program is seen; the stored copy serves
// without video or when that clipboard has no text.
std::string Device::ClipboardText() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return clipboard_;
}

// Starts the opener and returns without waiting for it: true means the process was started, not
// that the link was shown.
bool Device::OpenURL(std::string_view url) {
  ReapOpeners();
  const std::string scheme = SchemeOf(url);
  // "mailto:" is 7 characters long, so the bare prefix is refused. An empty text has no scheme and
  // fails here, which keeps front() below from being called on it.
  const bool allowed = ((scheme == "http" || scheme == "https") && IsWebAddress(url)) ||
                       (scheme == "mailto" && url.size() > 7);
  // A link is handed over as one argument; a leading '-' would read as an option of the opener.
  if (!allowed || url.front() == '-') {
    engine::log::warn("refused to open a link that is not http, https or mailto");
    return false;
  }
  std::string link(url);
  // No shell sees the link, so its special characters reach the opener unchanged.
  char* argv[] = {opener_.data(), link.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (const int error = posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ)) {
    engine::log::warn("could not start {} to open a link: {}", opener_, std::strerror(error));
    return false;
  }
  openers_.push_back(pid);
  return true;
}

void Device::ReapOpeners() {
  // With WNOHANG, waitpid gives 0 only while the child still runs. An ended child is reaped and
  // dropped from the list, and so is a pid the call fails on.
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::string Device::MailLink(std::string_view address, std::string_view subject,
                             std::string_view body) {
  // The empty link returned here is one that OpenURL refuses.
  if (!IsMailAddress(address)) return {};
  return "mailto:" + std::string(address) + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

std::string Device::ApplicationVersion() {
  return MORVANDEL_VERSION;
}

// Reads only the first preferred locale; if that names no known language, LANG decides.
SystemLanguage Device::GetSystemLanguage() const {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    SystemLanguage found = SystemLanguage::Unknown;
    if (locales[0].language)
      found = LanguageFromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    // The locale strings belong to this list, so they are read before it is freed.
    SDL_free(locales);
    if (found != SystemLanguage::Unknown) return found;
  }
  const char* lang = std::getenv("LANG");
  return lang ? LanguageFromPosixLocale(lang) : SystemLanguage::Unknown;
}

void Device::LoadIdentifiers() {
  if (identifiers_loaded_) return;
  // Set first, so the identifiers are settled once and stay the same for this object even if
  // storing them fails.
  identifiers_loaded_ = true;
  const auto file = data_folder_.empty() ? std::filesystem::path{} : data_folder_ / "device.json";
  if (!file.empty()) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    // A value of another kind reads as empty, so a damaged file gives new identifiers.
    const auto text_of = [&json](const char* key) {
      const auto it = json.is_object() ? json.find(key) : json.end();
      return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // Both must have full length: 36 for the UUID with its four dashes, 32 for the hex id. If
    // either is wrong, both are replaced.
    if (std::string advertising = text_of("advertising_id"), device = text_of("device_id");
        advertising.size() == 36 && device.size() == 32) {
      advertising_id_ = std::move(advertising);
      device_id_ = std::move(device);
      return;
    }
  }
  advertising_id_ = RandomUuid();
  device_id_ = RandomHex(16);
  // Without a data folder the identifiers last only as long as this object.
  if (file.empty()) return;
  const nlohmann::json stored = {{"advertising_id", advertising_id_}, {"device_id", device_id_}};
  if (!WriteFileAtomically(file, stored.dump(2)))
    engine::log::error("could not store the device identifiers in {}", file.string());
}

const std::string& Device::AdvertisingIdentifier() {
  LoadIdentifiers();
  return advertising_id_;
}

const std::string& Device::DeviceUniqueIdentifier() {
  LoadIdentifiers();
  return device_id_;
}

InternetReachability Device::Reachability() const {
  std::vector<NetworkInterface> interfaces;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) == 0) {
    for (ifaddrs* i = list; i; i = i->ifa_next) {
      const unsigned flags = i->ifa_flags;
      // An entry may carry no address, hence the null test, or one of another family; only IPv4
      // and IPv6 count.
      const bool has_address =
          i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
      interfaces.push_back(
          {(flags & IFF_UP) && (flags & IFF_RUNNING), (flags & IFF_LOOPBACK) != 0, has_address});
    }
    freeifaddrs(list);
  }
  // If the listing failed, the list is empty and only a server on this machine gives LocalNetwork.
  return ReachabilityOf(interfaces, server_on_this_machine_);
}

void Device::Quit(engine::World& world) {
  world.RequestQuit();
}

void Device::SetScreenSleep(bool allowed) {
  screen_sleep_allowed_ = allowed;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void Device::SetTargetFrameRate(int fps) {
  // Held between 1 and 1000, so 0 becomes 1 and 5000 becomes 1000.
  target_frame_rate_ = std::clamp(fps, 1, 1000);
}

}  // namespace platform
