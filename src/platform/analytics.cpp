/*
 * Writes analytics events to a local file, one JSON object per line. Events, user properties and
 * the session timeout all pass through Record, which builds the line, and Append, which starts a
 * new file when the current one is full. Start only queues its answer, which Poll delivers;
 * recording does not wait for it and depends solely on the collection switch.
 */
#include "platform/analytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/pending_answers.h"

namespace edgewise::platform {
namespace {

using Json = nlohmann::json;

// Indexed by the event's kind, so the order and number of names must match that enum.
constexpr const char* kKindNames[] = {"custom", "design", "progression", "resource", "ad", "activation"};

class AnalyticsFile final : public AnalyticsSink {
 public:
  AnalyticsFile(Files& files, const Clock& clock, const std::string& name)
      : files_(files),
        clock_(clock),
        name_(fmt::format("analytics/{}.jsonl", name)),
        oldName_(fmt::format("analytics/{}.old.jsonl", name)) {}

  void Start(std::function<void()> done) override {
    answers_.Add([this, done = std::move(done)] {
      // Set before the callback, so that code run from it already sees the sink as started.
      isStarted_ = true;
      if (done) done();
    });
  }
  bool IsStarted() const override { return isStarted_; }

  void Log(const AnalyticsEvent& event) override {
    Record(kKindNames[static_cast<int>(event.kind)], event.name, event.parameters);
  }

  void SetCollectionEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Record("userProperty", name, {{"value", value}});
  }
  void SetSessionTimeout(int seconds) override {
    Record("setting", "sessionTimeout", {{"seconds", seconds}});
  }

  void Poll() override { answers_.Deliver(); }

 private:
  void Record(const char* kind, const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!isEnabled_) return;
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
      // Each value keeps its own type, so numbers stay numbers in the JSON. A repeated name
      // overwrites the earlier value.
      std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const Json line = {{"time", UnixMilliseconds(clock_.UtcTicks())},
                       {"kind", kind},
                       {"name", name},
                       {"parameters", values}};
    // Without an indent the object stays on one line, as the format needs. Invalid UTF-8 is
    // replaced; by default the library would throw.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
  }

  void Append(const std::string& line) {
    try {
      const std::uint64_t size = files_.Size(name_).value_or(0);
      // With a limit of 1000, a file of 950 and a line of 60, the file is renamed first and the
      // line opens a new one. An empty or absent file is not renamed, even for a line above the
      // limit.
      if (size > 0 && size + line.size() > kAnalyticsFileLimit) files_.Rename(name_, oldName_);
      files_.Append(name_, line);
    } catch (const StorageError& error) {
      // A failed write loses its line but never reaches the caller. Only the first failure is
      // logged, so a full disk does not flood the log.
      if (!std::exchange(hasWarned_, true)) log::Warning("{}", error.what());
    }
  }

  // Held by reference: both must outlive the sink.
  Files& files_;
  const Clock& clock_;
  std::string name_;
  std::string oldName_;
  PendingAnswers answers_;
  bool isStarted_ = false;
  bool isEnabled_ = true;
  bool hasWarned_ = false;
};

}  // namespace

std::unique_ptr<AnalyticsSink> OpenAnalyticsFile(Files& files, const Clock& clock, const std::string& name) {
  return std::make_unique<AnalyticsFile>(files, clock, name);
}

}  // namespace edgewise::platform
