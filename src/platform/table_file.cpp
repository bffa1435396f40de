#include "platform/table_file.h"

#include <fstream>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/crypto.h"
#include "platform/write_ahead_log.h"

namespace edgewise::platform {
namespace {

namespace fs = std::filesystem;

struct SqliteError {
  int code;

  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError{code};
  return code;
}

void Execute(sqlite3* database, const char* sql) {
  Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, const std::string& bytes) {
    Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  }
  void Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(statement_, index, number)); }

  /// True when there is a row to read.
  bool Step() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }
  void Reset() { sqlite3_reset(statement_); }

  std::int64_t Number(int column) { return sqlite3_column_int64(statement_, column); }
  std::string Bytes(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

/// Closing copies the log into the file and deletes it; a `Whole` file then waits for the disk, as in
/// `CopyLog`.
void Close(sqlite3* database, TableFile::Durability durability) {
  if (durability == TableFile::Durability::Whole) {
    sqlite3_exec(database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }
  sqlite3_close(database);
}

std::shared_ptr<sqlite3> Open(const fs::path& path, std::string_view options,
                              TableFile::Durability durability = TableFile::Durability::Fast) {
  std::string uri = "file:";
  for (const unsigned char byte : path.string()) uri += fmt::format("%{:02x}", byte);
  uri += options;
  // The folder's lock stands in for SQLite's, which a read-only file could not take. In exclusive mode
  // the log's index stays in memory, so there is no shared-memory file either.
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(uri.c_str(), &opened,
                                   SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix-none");
  std::shared_ptr<sqlite3> database(opened, [durability](sqlite3* database) { Close(database, durability); });
  Check(code);
  Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
  return database;
}

std::shared_ptr<sqlite3> OpenToRead(const fs::path& path) {
  // Unless told that the file is immutable, SQLite insists on creating a missing log.
  std::error_code ignored;
  const bool hasLog = fs::exists(path.string() + "-wal", ignored);
  auto database = Open(path, hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return database;
}

void SyncLog(sqlite3* database) {
  sqlite3_file* log = nullptr;
  Check(sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log));
  if (log && log->pMethods) Check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
}

void CopyAndEmptyLog(sqlite3* database) {
  Execute(database, "PRAGMA synchronous = NORMAL");
  Check(sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
  SyncLog(database);
  Execute(database, "PRAGMA synchronous = OFF");
}

// In a `Whole` file a commit only appends to the log, which needs no wait for the disk: the log's frames
// carry checksums, so a power cut leaves some whole commits of it and the file as it was. Only a copy
// writes the file, and it syncs in the order that keeps the file whole: the log, then the file, then the
// emptied log. That last sync matters because the first bytes of the next log are not waited for: were
// the old log's frames to come back after a power cut, they would be copied over newer pages. SQLite
// itself would wait for the disk at the start of each new log and whenever it copied on its own, so the
// connection waits for nothing (`synchronous = OFF`) but in a copy, and never copies on its own.
std::shared_ptr<sqlite3> OpenToWrite(const fs::path& path, TableFile::Durability durability) {
  std::error_code ignored;
  const bool isNew = fs::file_size(path, ignored) == 0 || ignored;
  auto database = Open(path, "", durability);
  Execute(
      database.get(),
      "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
      "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, revision INTEGER, value BLOB, sum BLOB)");
  // Else a power cut before the first copy would leave it empty or torn. Files are made while the game
  // loads, or after one was set aside.
  if (isNew && durability == TableFile::Durability::Whole) CopyAndEmptyLog(database.get());
  return database;
}

std::string Checksum(const std::string& key, const TableFile::Row& row) {
  return Sha256(fmt::format("{} {} {}{}", row.revision, key.size(), key, row.value));
}

void ReadRows(sqlite3* database, TableFile::Contents& contents) {
  if (!Statement(database, "SELECT 1 FROM sqlite_schema").Step()) return;
  Statement select(database, "SELECT key, revision, value, sum FROM entries");
  while (select.Step()) {
    const std::string key = select.Bytes(0);
    const TableFile::Row row{select.Number(1), select.Bytes(2)};
    if (select.Bytes(3) == Checksum(key, row)) {
      contents.rows[key] = row;
    } else {
      contents.isDamaged = true;
    }
  }
  Statement check(database, "PRAGMA integrity_check(1)");
  if (!check.Step() || check.Bytes(0) != "ok") contents.isDamaged = true;
}

void WriteRows(sqlite3* database, const TableFile::Rows& rows, TableFile::Durability durability) {
  Execute(database, "BEGIN");
  Statement insert(database, "REPLACE INTO entries VALUES (?, ?, ?, ?)");
  for (const auto& [key, row] : rows) {
    insert.Bind(1, key);
    insert.Bind(2, row.revision);
    insert.Bind(3, row.value);
    insert.Bind(4, Checksum(key, row));
    insert.Step();
    insert.Reset();
  }
  Execute(database, "COMMIT");
  // What cannot be copied now stays in the log, and goes with the next commit.
  if (durability == TableFile::Durability::Fast) {
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
}

/// What follows the log's last commit is never taken for damage: moving such a log away would lose
/// nothing but could spoil the file, should a kill have cut short the copy of that log into it.
bool IsLogDamaged(const fs::path& path) {
  std::ifstream log(path.string() + "-wal", std::ios::binary);
  return log && ReadLog(std::string(std::istreambuf_iterator<char>(log), {})).isDamaged;
}

}  // namespace

TableFile::Contents TableFile::Read() const {
  std::error_code ignored;
  // SQLite would wait on a named pipe, and the caller is to set aside anything else that is not a file.
  for (const fs::path& path : {path_, fs::path(path_.string() + "-wal")}) {
    if (fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)) {
      throw StorageError(fmt::format("Cannot read {}: it is not a regular file.", path.string()));
    }
  }
  if (!fs::exists(path_, ignored)) return {};
  if (fs::file_size(path_, ignored) == 0) return {.isDamaged = true};
  Contents contents{.isLogDamaged = IsLogDamaged(path_)};
  try {
    ReadRows(OpenToRead(path_).get(), contents);
  } catch (const SqliteError& error) {
    if (!error.MeansDamage()) {
      throw StorageError(fmt::format("Cannot read {}: {}.", path_.string(), sqlite3_errstr(error.code)));
    }
    contents.isDamaged = true;
  }
  return contents;
}

void TableFile::Commit(const Rows& rows) {
  try {
    if (!writer_) writer_ = OpenToWrite(path_, durability_);
    WriteRows(writer_.get(), rows, durability_);
  } catch (const SqliteError& error) {
    writer_.reset();  // Rolls back, and lets the next commit start afresh.
    throw StorageError(fmt::format("Cannot write {}: {}.", path_.string(), sqlite3_errstr(error.code)));
  }
}

void TableFile::CopyLog() {
  if (!writer_ || durability_ != Durability::Whole) return;
  try {
    CopyAndEmptyLog(writer_.get());
  } catch (const SqliteError& error) {
    writer_.reset();  // Closing copies what it can; the next commit starts afresh.
    throw StorageError(
        fmt::format("Cannot copy the log of {} into it: {}.", path_.string(), sqlite3_errstr(error.code)));
  }
}

}  // namespace edgewise::platform
