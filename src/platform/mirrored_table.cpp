/*
 * Merges two table files into one map in memory, where the highest revision of each key wins, and
 * writes every commit to the files still in use. Opening reads both files before it mends either,
 * since each is mended from the merged rows. A commit reaches the files first and memory last. The
 * lists of contents and results run parallel to files_, so their indices must stay in step.
 */
#include "platform/mirrored_table.h"

#include <algorithm>

#include "platform/log.h"

namespace edgewise::platform {
namespace {

/// How a damaged or unreadable file's line ends: with what takes its place.
std::string Outcome(bool isAllLost, std::string_view afresh) {
  return isAllLost ? fmt::format("no good copy is left, so {}", afresh)
                   : "the last good copy, if any, takes its place";
}

void SetAsideWithLog(Files& files, const std::string& name, const std::string& outcome) {
  const std::string aside = files.SetAside(name);
  // The log moves along under the matching name; left behind, it would lie beside the next file to
  // take the old name.
  if (files.Exists(name + "-wal")) files.Rename(name + "-wal", aside + "-wal");
  log::Always(log::Level::Warning, fmt::format("{} is damaged; it is kept as {}, and {}.",
                                               files.PathOf(name).string(), aside, outcome));
}

void SetAsideLogWithLog(Files& files, const std::string& name) {
  const std::string aside = files.SetAside(name + "-wal");
  log::Always(log::Level::Warning,
              fmt::format("{} cannot be used; it is kept as {}, and at most the newest save is lost.",
                          files.PathOf(name + "-wal").string(), aside));
}

}  // namespace

MirroredTable::MirroredTable(Files& files, std::string_view name, std::string_view afresh) {
  // Left by a run that was killed, in the file that stays whole.
  const bool isLogLeft = files.Size(std::string(name) + ".db-wal").value_or(0) > 0;
  std::vector<std::string> unreadable;
  const std::vector<TableFile::Contents> read = ReadFiles(files, name, unreadable);
  // On a first start both files are empty but whole, so the sum is 0 and nothing counts as lost.
  // With one file unreadable and the other damaged without a whole row, it is 2 and all is lost.
  const bool isAllLost =
      rows_.empty() &&
      unreadable.size() + std::ranges::count(read, true, &TableFile::Contents::isDamaged) > 0;
  for (const std::string& error : unreadable) {
    log::Always(log::Level::Error,
                isAllLost ? fmt::format("{} No other copy can be read, so {}.", error, afresh) : error);
  }
  MendFiles(files, read, Outcome(isAllLost, afresh));
  const auto whole = std::ranges::find(files_, TableFile::Durability::Whole, &TableFile::GetDurability);
  if (whole == files_.end()) return;
  // The copier keeps a reference to this element, so it is made only after MendFiles has replaced
  // the vector. From here on files_ must not grow, shrink or be reordered.
  copier_ = std::make_unique<LogCopier>(*whole);
  if (isLogLeft) copier_->CopySoon();
}

std::vector<TableFile::Contents> MirroredTable::ReadFiles(Files& files, std::string_view name,
                                                          std::vector<std::string>& unreadable) {
  std::vector<TableFile::Contents> read;
  // The first file stays whole through a power cut; the backup, which only has to outlive a damaged first
  // file, takes each commit into itself at once and never waits for the disk.
  for (const auto& [ending, durability] : {std::pair{".db", TableFile::Durability::Whole},
                                           std::pair{".backup.db", TableFile::Durability::Fast}}) {
    const std::string fileName = std::string(name) + ending;
    for (const std::string& part : {fileName, fileName + "-wal"}) files.SetAsideIfNotAFile(part);
    TableFile file(files.PathOf(fileName), durability);
    try {
      read.push_back(file.Read());
      Merge(read.back().rows);
      // Reached only when the read succeeded, so that files_[i] and read[i] speak of the same
      // file.
      files_.push_back(std::move(file));
    } catch (const StorageError& error) {
      unreadable.push_back(lastError_ = error.what());
    }
  }
  return read;
}

void MirroredTable::MendFiles(Files& files, const std::vector<TableFile::Contents>& read,
                              const std::string& outcome) {
  std::vector<TableFile> kept;
  std::vector<bool> isStored;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const std::string fileName = files_[i].Path().filename().string();
    try {
      if (read[i].isDamaged) {
        SetAsideWithLog(files, fileName, outcome);
      } else if (read[i].isLogDamaged) {
        SetAsideLogWithLog(files, fileName);
      }
    } catch (const StorageError& error) {
      lastError_ = error.what();
      log::Always(log::Level::Error, lastError_);
      // Skips both lists below, so that isStored still matches the files kept.
      continue;
    }
    const bool isWhole = !read[i].isDamaged && !read[i].isLogDamaged;
    // Once a file or its log is set aside, what was read from it may no longer be there. It then
    // counts as holding nothing, and all merged rows are written again.
    isStored.push_back(BringUpToDate(files_[i], isWhole ? read[i].rows : TableFile::Rows()));
    kept.push_back(std::move(files_[i]));
  }
  files_ = std::move(kept);
  ReportIfAlone(isStored);
}

std::string_view MirroredTable::Get(std::string_view key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? std::string_view() : found->second.value;
}

void MirroredTable::Commit(const Changes& changes) {
  ++revision_;
  TableFile::Rows rows;
  // All rows of a commit share one revision. If it is 8 and one file misses the commit, that file
  // still has the key at 7 or less, and the other's row wins at the next opening. A removal is a
  // row too, with an empty value, so that it outranks the older one.
  for (const auto& [key, value] : changes) rows[key] = {revision_, value};
  // The files that wait for nothing go first: once one holds the rows, they outlive the process, and the
  // other need not wait for the copy of its log to finish.
  std::vector<bool> isStored(files_.size());
  for (const bool isWhole : {false, true}) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if ((files_[i].GetDurability() == TableFile::Durability::Whole) != isWhole) continue;
      // The rows may be handed over only if the backup has just taken them. If it failed, this
      // commit waits for a running copy, because no file holds the rows yet.
      isStored[i] = CommitTo(files_[i], rows, std::ranges::count(isStored, true) > 0);
    }
  }
  // Thrown before Merge, so that memory still shows the values from before the commit.
  if (std::ranges::count(isStored, true) == 0) throw StorageError(lastError_);
  ReportIfAlone(isStored);
  Merge(rows);
}

bool MirroredTable::CommitTo(TableFile& file, const TableFile::Rows& rows, bool mayHandOver) {
  try {
    // The copying thread uses this file as well, so its commits must go through the copier's lock.
    if (copier_ && &copier_->File() == &file) {
      copier_->Commit(rows, mayHandOver);
    } else {
      file.Commit(rows);
    }
    return true;
  } catch (const StorageError& error) {
    lastError_ = error.what();
    return false;
  }
}

void MirroredTable::Merge(const TableFile::Rows& rows) {
  for (const auto& [key, row] : rows) {
    // On equal revisions the row already known stays.
    if (TableFile::Row& known = rows_[key]; row.revision > known.revision) known = row;
    // Kept at the highest revision seen, so that the next commit outranks every row read from
    // either file.
    revision_ = std::max(revision_, row.revision);
  }
}

bool MirroredTable::BringUpToDate(TableFile& file, const TableFile::Rows& held) {
  TableFile::Rows missing = rows_;
  // Leaves the rows that the file lacks or holds at another revision: with a merged row at 8, a
  // file that has it at 7 gets it again, and one that has it at 8 does not.
  std::erase_if(missing, [&](const auto& entry) {
    const auto found = held.find(entry.first);
    return found != held.end() && found->second.revision == entry.second.revision;
  });
  try {
    file.Commit(missing);
    return true;
  } catch (const StorageError& error) {
    lastError_ = error.what();
    return false;
  }
}

// When no file takes a commit the caller hears of it; when one alone does, nobody would.
void MirroredTable::ReportIfAlone(const std::vector<bool>& isStored) {
  const auto stored = std::ranges::find(isStored, true);
  // Quiet when all took the rows or none did. A file dropped on opening is not counted, as its
  // error was logged then.
  if (isReportedAlone_ || stored == isStored.end() || std::ranges::count(isStored, false) == 0) return;
  isReportedAlone_ = true;
  log::Always(log::Level::Error, fmt::format("{} Saving goes on in {} alone.", lastError_,
                                             files_[stored - isStored.begin()].Path().string()));
}

}  // namespace edgewise::platform
