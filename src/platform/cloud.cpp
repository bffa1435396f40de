/*
 * Imitates a cloud platform from cloud.json. LocalCloud owns one queue of answers; messaging and
 * remote configuration add their work to it and Poll runs it, so callbacks do not come from within
 * the call that asked. The file is read when the work runs, so edits made before that poll count.
 * Fetched values land in fetched_, Activate copies them to active_, and the getters look there
 * before the defaults. cloud_cache.json carries the last fetch from the source over to later
 * launches.
 */
#include "platform/cloud.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/pending_answers.h"
#include "platform/untrusted_json.h"

namespace edgewise::platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSourceFile = "cloud.json";
constexpr std::string_view kCacheFile = "cloud_cache.json";

template <class Number>
Number ParseNumber(const std::string& text) {
  Number number = 0;
  // When the text starts with no number, or with one out of range, from_chars leaves `number` as
  // it is, which is why it starts at 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

/// A missing file reads as an empty object. Throws when the file holds anything but an object.
Json ReadObject(const Files& files, std::string_view name) {
  Json object = ParseUntrustedJson(files.Read(name).value_or("{}"));
  if (!object.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object.", name));
  return object;
}

// Values other than strings become JSON text: 1.5 gives "1.5" and true gives "true", which
// GetDouble and GetBool can read back. A missing key gives an empty map; a key that holds anything
// but an object throws.
std::map<std::string, std::string> TextsOf(const Json& parent, const char* key) {
  std::map<std::string, std::string> texts;
  for (const auto& [name, value] : parent.value(key, Json::object_t())) {
    texts[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return texts;
}

CloudMessage MessageOf(const Json& entry) {
  CloudMessage message{.from = entry.value("from", ""), .link = entry.value("link", "")};
  message.data = TextsOf(entry, "data");
  if (entry.contains("title") || entry.contains("body")) {
    // Either text is enough for a notification, and the other stays empty. With neither, the
    // optional stays unset.
    message.notification = {entry.value("title", ""), entry.value("body", "")};
  }
  return message;
}

/// Runs `work` in the next poll, and tells `done` whether it threw.
void RunLater(PendingAnswers& answers, CloudCallback done, std::function<void()> work) {
  answers.Add([done = std::move(done), work = std::move(work)] {
    CloudResult result;
    try {
      work();
    } catch (const std::exception& error) {
      result = {CloudResult::Outcome::Faulted, {{error.what()}}};
    }
    // Called outside the try, so that what `done` itself throws is not taken for a failure of the
    // work. An empty `done` is allowed.
    if (done) done(result);
  });
}

class LocalMessaging final : public CloudMessaging {
 public:
  LocalMessaging(const Files& files, PendingAnswers& answers) : files_(files), answers_(answers) {}

  void SetListener(std::function<void(const CloudMessage&)> onMessage,
                   std::function<void(const std::string&)> onToken) override {
    onMessage_ = std::move(onMessage);
    onToken_ = std::move(onToken);
    answers_.Add([this] {
      // The token is a hash of the file's path, so it stays the same as long as the path does. The
      // listener is looked up on delivery, and copied so that it can call SetListener without
      // destroying the function that is running.
      if (const auto listener = onToken_) listener(ToHex(Sha256(files_.PathOf(kSourceFile).string())));
    });
  }

  void Subscribe(const std::string& topic, CloudCallback done) override {
    RunLater(answers_, std::move(done), [this, topic] {
      for (const Json& entry : ReadObject(files_, kSourceFile).value("messages", Json::array())) {
        // An entry without a topic takes on the one asked for, and so matches every subscription.
        // An entry that throws ends the loop, but the messages before it are already queued.
        if (entry.value("topic", topic) == topic) Deliver(MessageOf(entry));
      }
    });
  }

  void RequestPermission(CloudCallback done) override {
    RunLater(answers_, std::move(done), [] {});
  }

 private:
  // Queued and not called straight away, so the subscription's `done` runs before its messages
  // arrive.
  void Deliver(CloudMessage message) {
    answers_.Add([this, message = std::move(message)] {
      if (const auto listener = onMessage_) listener(message);
    });
  }

  const Files& files_;
  PendingAnswers& answers_;
  std::function<void(const CloudMessage&)> onMessage_;
  std::function<void(const std::string&)> onToken_;
};

class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig(Files& files, const Clock& clock, PendingAnswers& answers)
      : files_(files), clock_(clock), answers_(answers) {}

  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }

  void Fetch(double cacheSeconds, CloudCallback done) override {
    info_.status = FetchInfo::Status::Pending;
    RunLater(answers_, std::move(done), [this, cacheSeconds] {
      // Failure is recorded first and Succeed overwrites it. If reading the source throws, this is
      // what LastFetch goes on reporting, with the time of the last success.
      info_ = {FetchInfo::Status::Failure, FetchInfo::FailureReason::Error, info_.fetchUtcTicks};
      if (!FetchFromCache(cacheSeconds)) FetchFromSource();
    });
  }

  FetchInfo LastFetch() const override { return info_; }
  // Until a first fetch succeeds fetched_ is empty, so activating leaves the defaults in force.
  void Activate() override { active_ = fetched_; }

  std::string GetString(const std::string& key) const override {
    if (active_.contains(key)) return active_.at(key);
    return defaults_.contains(key) ? defaults_.at(key) : "";
  }

 private:
  bool FetchFromCache(double cacheSeconds) {
    try {
      const Json cache = ReadObject(files_, kCacheFile);
      const auto fetchedAt = cache.value("fetchUtcTicks", std::int64_t{0});
      // A cache from the future means that the clock was set back, so its age is unknown.
      if (fetchedAt <= 0 || fetchedAt > clock_.UtcTicks()) return false;
      // Both sides are in ticks: 60 seconds are 600,000,000. A cache of exactly that age is stale,
      // so with 0 seconds the source is read every time.
      if (static_cast<double>(clock_.UtcTicks() - fetchedAt) >= cacheSeconds * kTicksPerSecond) return false;
      // The original time is kept, so reading the cache does not make it younger.
      Succeed(TextsOf(cache, "values"), fetchedAt);
      return true;
    } catch (const std::exception& error) {
      log::Warning("The remote configuration's cache is ignored: {}", error.what());
      return false;
    }
  }

  void FetchFromSource() {
    // The values are in place before the cache is written, so a StorageError there costs only the
    // cache and the fetch still succeeds.
    Succeed(TextsOf(ReadObject(files_, kSourceFile), "values"), clock_.UtcTicks());
    try {
      files_.Replace(kCacheFile, Json{{"fetchUtcTicks", info_.fetchUtcTicks}, {"values", fetched_}}.dump(2));
    } catch (const StorageError& error) {
      log::Warning("{}", error.what());
    }
  }

  void Succeed(Values values, std::int64_t fetchedAt) {
    fetched_ = std::move(values);
    info_ = {.status = FetchInfo::Status::Success, .fetchUtcTicks = fetchedAt};
  }

  Files& files_;
  const Clock& clock_;
  PendingAnswers& answers_;
  Values defaults_;
  Values fetched_;
  Values active_;
  FetchInfo info_;
};

class LocalCloud final : public Cloud {
 public:
  LocalCloud(Files& files, const Clock& clock)
      : files_(files), messaging_(files, answers_), config_(files, clock, answers_) {}

  void CheckDependencies(std::function<void(CloudStatus)> done) override {
    answers_.Add([this, done = std::move(done)] { done(Status()); });
  }
  CloudMessaging& Messaging() override { return messaging_; }
  RemoteConfig& Config() override { return config_; }
  void Poll() override { answers_.Deliver(); }

 private:
  CloudStatus Status() const {
    try {
      // A missing file, or one without "available", counts as available. A file that cannot be
      // parsed, or a value that is not a boolean, ends in the catch.
      const bool isAvailable = ReadObject(files_, kSourceFile).value("available", true);
      return isAvailable ? CloudStatus::Available : CloudStatus::UnavailableDisabled;
    } catch (const std::exception& error) {
      log::Warning("{}", error.what());
      return CloudStatus::UnavailableOther;
    }
  }

  const Files& files_;
  // Declared before the two services because both keep a reference to it: it is built before them
  // and destroyed after them.
  PendingAnswers answers_;
  LocalMessaging messaging_;
  LocalRemoteConfig config_;
};

}  // namespace

std::int64_t RemoteConfig::GetLong(const std::string& key) const {
  return ParseNumber<std::int64_t>(GetString(key));
}

double RemoteConfig::GetDouble(const std::string& key) const {
  return ParseNumber<double>(GetString(key));
}

bool RemoteConfig::GetBool(const std::string& key) const {
  std::string text = GetString(key);
  // Lower case lets "Yes" and "TRUE" count too. The unsigned parameter keeps negative values away
  // from std::tolower.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text == "true" || text == "1" || text == "yes" || text == "on";
}

std::unique_ptr<Cloud> OpenLocalCloud(Files& files, const Clock& clock) {
  return std::make_unique<LocalCloud>(files, clock);
}

}  // namespace edgewise::platform
