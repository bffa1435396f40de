/*
 * Holds the waiting messages as text lines, each a JSON array of an event name and its fields, and
 * keeps a file in step with them. Enqueue and WriteToFile call ReadFile first, so what an earlier
 * launch left is taken up before the file is changed. The first ticket belongs to the first line,
 * the second to the second, and the lines past the last ticket are still unsent. Storage errors
 * end in a log line and a fallback, while a message of the wrong type throws.
 */
#include "services/backend/message_queue.h"

#include <sstream>
#include <utility>

#include "platform/log.h"
#include "platform/untrusted_json.h"
#include "services/backend/dictionary_utils.h"

namespace edgewise::Qornet {
namespace {

/// Runs one operation on the file. False when the system refuses it.
template <class Operation>
bool TryStorage(Operation operation) {
  try {
    operation();
    return true;
  } catch (const platform::StorageError& error) {
    log::Warning("Exception caught in process: {}", error.what());
    return false;
  }
}

// Compares the exact dynamic type, so a class derived from a listed one does not count as listed.
bool IsLogMessage(const CSMessage& message) {
  bool isLog = false;
  ForEachMessageType(LogMessages(), [&]<class T>() { isLog |= typeid(message) == typeid(T); });
  return isLog;
}

}  // namespace

MessageQueue::~MessageQueue() {
  if (dropped_ == 0) return;
  log::Always(log::Level::Warning,
              fmt::format("The queue of messages for the backend was full: its {} oldest were dropped, as it "
                          "holds at most {}.",
                          dropped_, kCapacity));
}

void MessageQueue::ReadFile() {
  // The flag goes up before the reading starts. WriteToFile, called further down, calls ReadFile
  // again and returns here at once instead of recursing.
  if (std::exchange(hasReadFile_, true)) return;
  // A moved queue holds all that its own file held when that was given up, and what came since.
  const bool isMoved = files_.Exists(kMovedFileName);
  const char* name = isMoved ? kMovedFileName : kFileName;
  std::optional<std::string> bytes;
  try {
    bytes = files_.Read(name).value_or("");
  } catch (const platform::StorageError& error) {
    return SetFileAside(name, error.what());
  }
  if (!TakeUp(*bytes)) return SetFileAside(name, "Some of its lines are damaged.");
  // A line appended to one that has lost its end would spoil both.
  isFileBehind_ = !bytes->empty() && !bytes->ends_with('\n');
  // A queue read whole from its own file needs no rewrite. If just the last newline was missing,
  // isFileBehind_ makes the next Enqueue rewrite the file.
  if (!isMoved && dropped_ == 0) return;
  // Back into its own file, if that takes it again, and within the cap.
  WriteToFile();
  if (isMoved) RemoveMovedFileOnceBack();
}

bool MessageQueue::TakeUp(std::string_view bytes) {
  bool isWhole = true;
  std::istringstream stream{std::string(bytes)};
  for (std::string line; std::getline(stream, line);) {
    if (ByteArrayToObject(line)) {
      // getline takes the newline off, so it is put back: WriteToFile joins the lines without
      // adding separators.
      lines_.push_back(line + '\n');
    } else {
      isWhole = false;
    }
    // Trimmed inside the loop, so memory holds at most one line over the cap. A file of 2003 whole
    // messages leaves the last 2000, with dropped_ at 3.
    if (lines_.size() > kCapacity) DropOldest();
  }
  return isWhole;
}

void MessageQueue::SetFileAside(std::string_view name, std::string_view why) {
  log::Error("Error read file");
  std::string aside;
  // If this fails, aside stays empty, which the warning below reads as the sign of failure.
  TryStorage([&] { aside = files_.SetAside(name); });
  log::Always(log::Level::Warning,
              fmt::format("The queue of messages for the backend is damaged. {} {}", why,
                          aside.empty() ? "It cannot be set aside either."
                                        : fmt::format("It is kept as {}, and its whole messages wait on.",
                                                      files_.PathOf(aside).string())));
  WriteToFile();
  if (name == kMovedFileName) RemoveMovedFileOnceBack();
}

void MessageQueue::WriteToFile() {
  ReadFile();
  std::string bytes;
  for (const std::string& line : lines_) bytes += line;
  // While this is true Enqueue rewrites the whole file, since appending one line would leave out
  // those that the file has missed.
  isFileBehind_ = !ByteArrayToFile(fileName_, bytes);
  if (isFileBehind_) GiveUpFile(bytes);
}

// Left as it is, the file would take none of this run's messages, and the next run would know only the old
// ones.
void MessageQueue::GiveUpFile(std::string_view bytes) {
  const std::string refused = files_.PathOf(fileName_).string();
  // The moved file is tried only while the queue still uses its own. If it refuses too,
  // isFileBehind_ stays true and the next Enqueue tries a full write again.
  const bool isMoved = fileName_ == kFileName && ByteArrayToFile(kMovedFileName, bytes);
  if (isMoved) {
    fileName_ = kMovedFileName;
    isFileBehind_ = false;
  }
  if (isFolderReported_ || std::exchange(hasToldOfFile_, true)) return;
  log::Always(log::Level::Warning,
              isMoved
                  ? fmt::format("{} cannot be written, so the messages for the backend wait in {} instead.",
                                refused, files_.PathOf(kMovedFileName).string())
                  : fmt::format("{} cannot be written, so the messages for the backend are kept for this "
                                "run alone.",
                                refused));
}

void MessageQueue::RemoveMovedFileOnceBack() {
  if (fileName_ == kFileName) TryStorage([this] { files_.Remove(kMovedFileName); });
}

// Line and ticket leave together, or the remaining tickets would point at the wrong messages. With
// three lines and tickets 7 and 8, two lines and ticket 8 remain.
void MessageQueue::RemoveOldest() {
  lines_.pop_front();
  if (!tickets_.empty()) tickets_.pop_front();
}

void MessageQueue::DropOldest() {
  RemoveOldest();
  ++dropped_;
}

void MessageQueue::Confirm(std::uint64_t read) {
  // Tickets grow from front to back, so the front one decides whether anything is confirmed, and
  // the file is left alone if nothing is. With tickets 4, 5 and 9 and a read of 5, two messages go
  // and 9 stays.
  if (tickets_.empty() || tickets_.front() > read) return;
  while (!tickets_.empty() && tickets_.front() <= read) RemoveOldest();
  WriteToFile();
}

void MessageQueue::Enqueue(const CSMessage& message) {
  ReadFile();
  // A message that cannot be queued throws before anything is added, so the queue stays as it was.
  lines_.push_back(ObjectToByteArray(message));
  // The 2000th message is still appended. The 2001st pushes out the oldest, which means removing
  // the file's first line, and that takes a full rewrite.
  if (lines_.size() <= kCapacity && !isFileBehind_) return AppendNewest();
  if (lines_.size() > kCapacity) DropOldest();
  WriteToFile();
}

void MessageQueue::AppendNewest() {
  if (!TryStorage([this] { files_.Append(fileName_, lines_.back()); })) WriteToFile();
}

std::string MessageQueue::ObjectToByteArray(const CSMessage& message) {
  if (!IsLogMessage(message)) throw PayloadError(std::string(message.GetEvent()) + " cannot be queued");
  // TakeUp splits the file at newlines, so the JSON text itself must stay on one line.
  return DictionaryUtils::ToJsonText(Payload::array({message.GetEvent(), message.Encode()})) + '\n';
}

std::unique_ptr<CSMessage> MessageQueue::ByteArrayToObject(std::string_view bytes) {
  const Payload entry = platform::ParseUntrustedJson(bytes);
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return nullptr;
  std::unique_ptr<CSMessage> found;
  try {
    ForEachMessageType(LogMessages(), [&]<class T>() {
      T message;
      // This return leaves the lambda alone, and the remaining types are still tried. A name that
      // matches none leaves found null.
      if (message.GetEvent() != entry[0].get_ref<const std::string&>()) return;
      DictionaryUtils::Decode(message, entry[1]);
      found = std::make_unique<T>(std::move(message));
    });
  } catch (const PayloadError&) {
    return nullptr;
  }
  return found;
}

bool MessageQueue::ByteArrayToFile(std::string_view path, std::string_view bytes) {
  return TryStorage([&] { files_.Replace(path, bytes); });
}

std::optional<std::string> MessageQueue::FileToByteArray(std::string_view path) const {
  std::optional<std::string> bytes;
  TryStorage([&] { bytes = files_.Read(path).value_or(""); });
  return bytes;
}

}  // namespace edgewise::Qornet
