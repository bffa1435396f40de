#pragma once

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace edgewise::test {

/// Boots the real services, with the log on, into a scene that reports nothing of its own.
class ServicesTest : public GameTest {
 protected:
  using Json = nlohmann::json;
  using Lines = std::vector<std::string>;

  ServicesTest() {
    std::filesystem::create_directories(content.Path() / "scenes");
    std::ofstream(content.Path() / "scenes/Empty.json") << "[]";
    options.settingOverrides.push_back("GlobalSetting.showLog=true");
  }

  /// Starts the game again, with the current options.
  void Launch() {
    Restart();
    BootInto("Empty");
  }

  /// Each line of a file in the data folder, parsed.
  std::vector<Json> JsonLines(const std::string& file) {
    std::vector<Json> lines;
    std::istringstream stream(device->files->Read(file).value_or(""));
    for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  /// What an analytics service got since the last call, each as "kind name key=value ...".
  Lines TakeEvents(const std::string& service) {
    const std::string file = "analytics/" + service + ".jsonl";
    Lines events;
    for (const Json& event : JsonLines(file)) {
      std::string text = event["kind"].get<std::string>() + " " + event["name"].get<std::string>();
      for (const auto& [key, value] : event["parameters"].items()) {
        text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
      }
      events.push_back(text);
    }
    device->files->Remove(file);
    return events;
  }

  int TimesLogged(std::string_view text) const {
    return std::ranges::count_if(logged,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }
};

}  // namespace edgewise::test
