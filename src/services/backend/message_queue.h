#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/files.h"
#include "services/backend/client_messages.h"

namespace edgewise::Qornet {

/// The important messages that have not yet been shown to reach the server, oldest first, mirrored in a
/// file with one on each line. The oldest may be on their way on the present connection: they stay until
/// the server has read them, and go again on the next connection if it is lost first. Adding one appends a
/// line, so a long queue costs a frame no more than a short one; anything else, such as adding one to a full
/// queue, replaces the file atomically. A file that refuses writing in a folder that takes it is given up for
/// kMovedFileName, which then holds the whole queue; when neither can be written, the queue still works for
/// this run.
class MessageQueue {
 public:
  static constexpr const char* kFileName = "ImportantMessage";
  static constexpr const char* kMovedFileName = "ImportantMessage.moved";
  static constexpr std::size_t kCapacity = 2000;

  /// `isFolderWritable` false: the whole folder's refusal has been reported already.
  MessageQueue(platform::Files& files, bool isFolderWritable)
      : files_(files), isFolderReported_(!isFolderWritable) {}
  /// Tells how many messages the cap cost in this run, if any.
  ~MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  /// Takes up what an earlier launch left, once; from then on the queue knows more than its file. A damaged
  /// file is set aside, and gives the messages that are still whole.
  void ReadFile();
  void WriteToFile();

  /// A full queue drops its oldest, so that neither it nor its file holds more than kCapacity. Throws
  /// PayloadError unless the message is one of the LogMessages.
  void Enqueue(const CSMessage& message);
  std::size_t Size() const { return lines_.size(); }
  std::unique_ptr<CSMessage> Oldest() const { return ByteArrayToObject(lines_.front()); }

  bool HasUnsent() const { return tickets_.size() < lines_.size(); }
  /// The oldest message that is not on its way.
  std::unique_ptr<CSMessage> NextUnsent() const { return ByteArrayToObject(lines_[tickets_.size()]); }
  /// NextUnsent is on its way, as the connection's event number `ticket`; tickets only grow.
  void MarkSent(std::uint64_t ticket) { tickets_.push_back(ticket); }
  /// The server has read every event up to number `read`: those messages leave the queue and its file.
  void Confirm(std::uint64_t read);
  /// The connection is gone, and whatever was on its way is to be sent again.
  void ForgetSent() { tickets_.clear(); }

  static std::string ObjectToByteArray(const CSMessage& message);
  /// Null unless the bytes hold one of the LogMessages.
  static std::unique_ptr<CSMessage> ByteArrayToObject(std::string_view bytes);
  bool ByteArrayToFile(std::string_view path, std::string_view bytes);
  /// Empty when the file cannot be read; a missing one has no bytes.
  std::optional<std::string> FileToByteArray(std::string_view path) const;

 private:
  /// False when a line is no message.
  bool TakeUp(std::string_view bytes);
  void SetFileAside(std::string_view name, std::string_view why);
  void AppendNewest();
  /// The file follows with the next WriteToFile.
  void RemoveOldest();
  void DropOldest();
  /// After the file in use refused `bytes`: on to the moved file if that is not the one, and said once.
  void GiveUpFile(std::string_view bytes);
  /// Once the queue's own file has taken it again, the moved file goes.
  void RemoveMovedFileOnceBack();

  platform::Files& files_;
  std::deque<std::string> lines_;
  /// Of the oldest lines, those on their way.
  std::deque<std::uint64_t> tickets_;
  std::string fileName_ = kFileName;
  /// In this run, to make room.
  std::size_t dropped_ = 0;
  bool hasReadFile_ = false;
  bool isFileBehind_ = false;
  bool isFolderReported_;
  bool hasToldOfFile_ = false;
};

}  // namespace edgewise::Qornet
