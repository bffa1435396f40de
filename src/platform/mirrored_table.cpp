#include "platform/mirrored_table.h"

#include <algorithm>

#include "platform/log.h"

namespace edgewise::platform {
namespace {

void SetAsideWithLog(Files& files, const std::string& name) {
  const std::string aside = files.SetAside(name);
  if (files.Exists(name + "-wal")) files.Rename(name + "-wal", aside + "-wal");
  log::Always(log::Level::Warning,
              fmt::format("{} is damaged; it is kept as {}, and the last good copy, if any, takes its place.",
                          files.PathOf(name).string(), aside));
}

}  // namespace

MirroredTable::MirroredTable(Files& files, std::string_view name) {
  std::vector<TableFile::Rows> held;
  for (const char* ending : {".db", ".backup.db"}) {
    const std::string fileName = std::string(name) + ending;
    TableFile file(files.PathOf(fileName));
    try {
      const TableFile::Contents contents = file.Read();
      Merge(contents.rows);
      if (contents.isDamaged) SetAsideWithLog(files, fileName);
      held.push_back(contents.isDamaged ? TableFile::Rows() : contents.rows);
      files_.push_back(std::move(file));
    } catch (const StorageError& error) {
      lastError_ = error.what();
      log::Always(log::Level::Error, lastError_);
    }
  }
  for (std::size_t i = 0; i < files_.size(); ++i) BringUpToDate(files_[i], held[i]);
}

std::string_view MirroredTable::Get(std::string_view key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? std::string_view() : found->second.value;
}

void MirroredTable::Commit(const Changes& changes) {
  ++revision_;
  TableFile::Rows rows;
  for (const auto& [key, value] : changes) rows[key] = {revision_, value};
  bool isStored = false;
  for (TableFile& file : files_) {
    try {
      file.Commit(rows);
      isStored = true;
    } catch (const StorageError& error) {
      lastError_ = error.what();
    }
  }
  if (!isStored) throw StorageError(lastError_);
  Merge(rows);
}

void MirroredTable::Merge(const TableFile::Rows& rows) {
  for (const auto& [key, row] : rows) {
    if (TableFile::Row& known = rows_[key]; row.revision > known.revision) known = row;
    revision_ = std::max(revision_, row.revision);
  }
}

void MirroredTable::BringUpToDate(TableFile& file, const TableFile::Rows& held) const {
  TableFile::Rows missing = rows_;
  std::erase_if(missing, [&](const auto& entry) {
    const auto found = held.find(entry.first);
    return found != held.end() && found->second.revision == entry.second.revision;
  });
  try {
    file.Commit(missing);
  } catch (const StorageError& error) {
    log::Warning("{}", error.what());
  }
}

}  // namespace edgewise::platform
