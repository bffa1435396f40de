#include "platform/memory.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks in a quarantine of its own";
#endif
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

#ifdef __SANITIZE_ADDRESS__
/// Allocates a block and keeps its address only in a form that the leak check does not take for a pointer.
[[gnu::noinline]] std::uintptr_t LoseABlock() {
  constexpr std::uintptr_t kHidden = ~std::uintptr_t{0};
  return reinterpret_cast<std::uintptr_t>(new char[4000]) ^ kHidden;
}

// What the graphics driver leaves allocated once its window has gone is not reported; a leak of ours is.
TEST(Memory, TheLeakCheckFindsOurLeaksAndNotTheDriversStartUp) {
  const test::TempFolder folder;
  {
    const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path(), .size = {40, 90}});
    platform.window->BeginDrawing();
    platform.window->Present();
  }
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the driver's memory was reported as a leak";
  const std::uintptr_t hidden = LoseABlock();
  EXPECT_NE(__lsan_do_recoverable_leak_check(), 0) << "a block that nothing holds was not reported";
  delete[] reinterpret_cast<char*>(hidden ^ ~std::uintptr_t{0});
}
#endif

}  // namespace
}  // namespace edgewise::platform
