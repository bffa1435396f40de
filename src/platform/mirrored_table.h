#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/log_copier.h"
#include "platform/table_file.h"

namespace edgewise::platform {

/// Bytes by key, held in memory and written through to two files, <name>.db and <name>.backup.db.
/// On opening, the newest whole row of either file wins, a damaged file is set aside, and both are
/// brought up to date: losing any one file loses nothing. While only one of them can be written, that
/// is said once on standard error.
///
/// The first file stays whole through a power cut; its log is copied into it on a thread of its own, so
/// that a commit never waits for the disk.
class MirroredTable {
 public:
  /// An empty value removes its key.
  using Changes = std::map<std::string, std::string>;

  /// Never fails: what cannot be read is reported in the log and left untouched. When neither file holds
  /// a whole row and one of them was damaged or could not be read, the log says that no good copy is left,
  /// and `afresh` (such as "play starts again from the beginning") what that means for the player.
  MirroredTable(Files& files, std::string_view name, std::string_view afresh);

  /// Empty when the key is absent. Valid until the next commit.
  std::string_view Get(std::string_view key) const;
  /// All changes or, with a StorageError, none. Once it returns they outlive the process.
  void Commit(const Changes& changes);

 private:
  /// Reads each file of the pair into `rows_`, and keeps in `files_` those that could be read; returns what
  /// each of them held, and adds the errors of the others to `unreadable`.
  std::vector<TableFile::Contents> ReadFiles(Files& files, std::string_view name,
                                             std::vector<std::string>& unreadable);
  /// Sets aside what is damaged, each with a line that ends in `outcome`, and brings the files up to date.
  /// A file that cannot be set aside is left alone, and no longer written.
  void MendFiles(Files& files, const std::vector<TableFile::Contents>& read, const std::string& outcome);
  void Merge(const TableFile::Rows& rows);
  /// True when the file took the rows, or will right after the copy of its log that holds it now.
  bool CommitTo(TableFile& file, const TableFile::Rows& rows, bool mayHandOver);
  /// True when the file took the rows.
  bool BringUpToDate(TableFile& file, const TableFile::Rows& held);
  /// `isStored` tells, for each of `files_`, whether it took the last rows.
  void ReportIfAlone(const std::vector<bool>& isStored);

  std::vector<TableFile> files_;       ///< Those that may be written.
  std::unique_ptr<LogCopier> copier_;  ///< Of the file among them that stays whole.
  std::string lastError_;
  TableFile::Rows rows_;
  std::int64_t revision_ = 0;
  bool isReportedAlone_ = false;
};

}  // namespace edgewise::platform
