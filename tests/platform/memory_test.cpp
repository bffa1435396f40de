#include "platform/memory.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/headless.h"
#include "support/temp_folder.h"

namespace edgewise::platform {
namespace {

std::int64_t ResidentKb() {
  std::int64_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

// Blocks of a picture's size, below the size that the allocator maps on its own, as the driver's are.
TEST(Memory, FreedBlocksStayWhileFramesRunAndGoBackWhenAsked) {
  const test::TempFolder folder;
  const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path(), .size = {40, 90}});
  platform.window->BeginDrawing();                          // the window sets the allocator up for drawing
  constexpr std::size_t kBlock = 256 << 10, kBlocks = 192;  // 48 MiB
  const std::int64_t before = ResidentKb();
  {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
      blocks.emplace_back(new char[kBlock]);
      std::memset(blocks.back().get(), 1, kBlock);
    }
  }
  EXPECT_GT(ResidentKb() - before, 40 << 10)
      << "the allocator gave freed memory back in the middle of a frame";
  GiveBackFreedMemory();
  EXPECT_LT(ResidentKb() - before, 8 << 10);
}

}  // namespace
}  // namespace edgewise::platform
