/*
 * Bakes only what is out of date. `Build` plans one source for each output, removes outputs that
 * the old manifest lists but the plan lacks, and compares the stamps of recorded inputs to find
 * what needs baking. Worker threads bake those tasks, and their inputs and errors go into the new
 * manifest and the report.
 */
#include "bake/build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "bake/bakers.h"
#include "bake/manifest.h"

namespace edgewise::bake {
namespace {

namespace fs = std::filesystem;

/// One output that is out of date, and how baking it went.
struct Task {
  std::string output;
  fs::path source;
  InputStamps inputs;
  std::string error;
};

/// Every source below `root`, in order, without the hidden files and backups that editors leave.
std::vector<fs::path> ListSources(const fs::path& root) {
  std::vector<fs::path> sources;
  for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
    const std::string name = entry->path().filename();
    // For a folder this skips all that is in it; for a file the call changes nothing.
    if (name.starts_with('.') || name.ends_with('~'))
      entry.disable_recursion_pending();
    else if (entry->is_regular_file())
      sources.push_back(entry->path().lexically_relative(root));
  }
  // Directory order is unspecified; sorting settles which of two sources claims an output first.
  std::ranges::sort(sources);
  return sources;
}

/// The source of each output.
std::map<std::string, fs::path> PlanOutputs(const fs::path& root, std::vector<std::string>& errors) {
  std::map<std::string, fs::path> plan;
  for (const fs::path& source : ListSources(root)) {
    const Baker& baker = BakerFor(source);
    if (!baker.bake) continue;
    // The first source keeps the output, and a later one only adds an error.
    const auto [entry, isNew] = plan.try_emplace(baker.OutputOf(source), source);
    if (!isNew) {
      errors.push_back(fmt::format("{}: expected one source for {}, but {} makes it too",
                                   (root / source).string(), entry->first, entry->second.string()));
    }
  }
  return plan;
}

bool IsUnchanged(const fs::path& root, const fs::path& source, const InputStamps& inputs) {
  // The source itself must be listed: `all_of` is true for an empty list, which is what a failed
  // bake leaves.
  return inputs.contains(source) && std::ranges::all_of(inputs, [&](const auto& input) {
           return FileStamp(root / input.first) == input.second;
         });
}

// Catches the exceptions of baking and writing, since one that left a worker thread would end the
// program.
void Run(Task& task, const fs::path& root, const fs::path& outputFolder) {
  Job job(root, root / task.source);
  try {
    WriteFile(outputFolder / task.output, BakerFor(task.source).bake(job));
    // Read after baking, when the job knows each file it used; a failure skips this and leaves
    // `inputs` empty.
    for (const auto& [file, stamp] : job.Inputs())
      task.inputs[fs::absolute(file).lexically_relative(root)] = stamp;
  } catch (const BakeError& error) {
    task.error = error.what();
  } catch (const std::exception& error) {
    task.error = fmt::format("{}: {}", job.File().string(), error.what());
  }
}

void RunAll(std::vector<Task>& tasks, const fs::path& root, const fs::path& outputFolder) {
  std::atomic<size_t> next = 0;
  // `hardware_concurrency` may return 0 when it cannot tell.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // The destructors of these threads join them, so `RunAll` returns only once every task is done.
  std::vector<std::jthread> workers(std::min(cores, tasks.size()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Each index goes to one worker, so no two threads touch the same task and the tasks need no
      // lock.
      for (size_t i = next++; i < tasks.size(); i = next++) Run(tasks[i], root, outputFolder);
    });
  }
}

/// Removes the file, and the folders that this leaves empty.
void RemoveOutput(const fs::path& outputFolder, fs::path output) {
  // Removing a folder that still holds something fails, which ends the loop. For "a/b/c.png" it
  // tries the file, then "a/b", then "a"; the path is then empty, so the output folder itself
  // stays.
  std::error_code notEmpty;
  while (!output.empty() && fs::remove(outputFolder / output, notEmpty)) output = output.parent_path();
}

}  // namespace

BuildReport Build(const fs::path& sourceFolder, const fs::path& outputFolder, const std::string& toolStamp) {
  if (!fs::is_directory(sourceFolder)) throw BakeError(sourceFolder.string() + ": expected a folder");
  const fs::path root = fs::canonical(sourceFolder);
  // With sources in /p/src, /p/out gives "../out" and passes, while /p/src/out gives "out" and is
  // refused, as outputs there would be taken for sources.
  if (*fs::relative(fs::absolute(outputFolder), root).begin() != "..")
    throw BakeError(outputFolder.string() + ": expected a folder outside the sources");

  BuildReport report;
  const auto plan = PlanOutputs(root, report.errors);
  const Manifest before = Manifest::Read(outputFolder);
  for (const auto& [output, inputs] : before.outputs) {
    if (plan.contains(output)) continue;
    // Comes before baking, so that an old output "a" can make way for a folder "a".
    RemoveOutput(outputFolder, output);
    report.removed.push_back(output);
  }

  Manifest after{.toolStamp = toolStamp};
  std::vector<Task> tasks;
  for (const auto& [output, source] : plan) {
    const auto known = before.outputs.find(output);
    // An output is kept only if the tool, its inputs and the output's presence all agree; its old
    // manifest entry is then carried over.
    if (before.toolStamp == toolStamp && known != before.outputs.end() &&
        IsUnchanged(root, source, known->second) && fs::exists(outputFolder / output))
      after.outputs.insert(*known);
    else
      tasks.push_back({output, source});
  }

  RunAll(tasks, root, outputFolder);
  for (const Task& task : tasks) {
    // A failed output is listed without inputs: still ours, and never up to date.
    after.outputs[task.output] = task.inputs;
    if (task.error.empty())
      report.baked.push_back(task.output);
    else
      report.errors.push_back(task.error);
  }
  // A build that changed nothing leaves the manifest file untouched.
  if (after != before) after.Write(outputFolder);
  return report;
}

}  // namespace edgewise::bake
