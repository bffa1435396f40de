#pragma once

namespace edgewise::platform {

/// For the kill test of the test driver: makes this process die by SIGKILL inside one of its own writes to
/// a SQLite file (the stores' files and their logs), as a kill at the worst moment would. Counted over
/// all threads, the `write`-th such write puts down only the first `keptShare` (0 to 1) of its bytes, and
/// the process dies before the write returns. A log's header, which never straddles a page of memory and
/// so cannot be torn by a kill, goes down whole or, with a share below 1, not at all. Call it before any
/// SQLite file opens; it lasts for the life of the process.
void KillInsideAWrite(long write, double keptShare);

}  // namespace edgewise::platform
