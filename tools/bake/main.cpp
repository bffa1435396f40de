/*
 * Runs the bake tool's command line. main registers the build command and the preview commands,
 * and CLI11 runs the chosen one's callback from inside parse. A failure in a callback therefore
 * leaves parse as an exception, which main prints and turns into the exit status.
 */
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/build.h"
#include "bake/files.h"
#include "bake/model/preview/commands.h"

namespace edgewise::bake {
namespace {

void AddBuildCommand(CLI::App& app) {
  struct Options {
    std::string sourceFolder;
    std::string outputFolder;
  };
  // CLI11 fills these and runs the callback after this function has returned, so the callback
  // shares ownership of them.
  const auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand("build", "Bake whatever has changed in a content folder");
  command->add_option("SOURCE_DIR", options->sourceFolder, "The sources, usually content")->required();
  command->add_option("OUT_DIR", options->outputFolder, "The baked files, usually build/content")->required();
  command->callback([options] {
    // On Linux this path leads to the running program, so a rebuilt tool hands Build a different
    // stamp.
    const BuildReport report =
        Build(options->sourceFolder, options->outputFolder, FileStamp("/proc/self/exe"));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!report.baked.empty() || !report.removed.empty())
      fmt::print("{} baked, {} removed\n", report.baked.size(), report.removed.size());
    if (!report.errors.empty()) throw BakeError(fmt::format("{} failed", report.errors.size()));
  });
}

}  // namespace
}  // namespace edgewise::bake

int main(int argc, char** argv) {
  CLI::App app("Makes the files that Edgewise reads from their text sources.");
  app.require_subcommand(1);
  edgewise::bake::AddBuildCommand(app);
  edgewise::bake::model::AddPreviewCommands(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too; exit prints the text and returns 0 for it.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
