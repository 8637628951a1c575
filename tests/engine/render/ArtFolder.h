#pragma once
// A throw-away asset folder with the art a render test needs, made the asset root while it
// lives.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"

namespace engine {

class ArtFolder {
 public:
  ArtFolder() : previous_(Assets::Root()) {
    root_ = std::filesystem::temp_directory_path() /
            ("morvandel-art-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(root_ / "art");
    Assets::SetRoot(root_);
  }
  ~ArtFolder() {
    Assets::SetRoot(previous_);
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  void Write(const std::string& relative, const std::string& text) {
    const auto file = root_ / "art" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A filled rectangle of the given size and colour.
  void Box(const std::string& name, int width, int height, const char* fill = "#ff0000") {
    Write(name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                             std::to_string(width) + "\" height=\"" + std::to_string(height) +
                             "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
                             std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>");
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  inline static int counter_ = 0;
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace engine
