/*
 * Checks the GTK build's system services. Digest gives SHA-256 digests, and SystemRandom fills
 * buffers with random bytes and reports 0 on success. MainQueue runs posted blocks later on the
 * main loop, in posting order, even when a block is posted from another thread.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "native/gtk/gtk_digest.h"
#include "native/gtk/gtk_main_queue.h"
#include "native/gtk/system_random.h"

namespace vivi::gtk {
namespace {

std::string hex(const platform::Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Each byte becomes two lowercase hex digits, high nibble first.
  for (std::uint8_t byte : digest) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xf]);
  }
  return text;
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Digest, IsSha256) {
  const Digest digest;
  EXPECT_EQ(hex(digest.sha256(bytesOf(""))), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(digest.sha256(bytesOf("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SystemRandom, FillsEveryByteAndDiffersBetweenCalls) {
  SystemRandom random;
  std::array<std::uint8_t, 32> first{};
  std::array<std::uint8_t, 32> second{};
  EXPECT_EQ(random.copyBytes(first), 0);
  EXPECT_EQ(random.copyBytes(second), 0);
  // Two 32-byte fills matching by chance is vanishingly unlikely, so equal buffers point to bytes
  // that were not filled.
  EXPECT_NE(first, second);
  EXPECT_EQ(random.copyBytes({}), 0);
}

TEST(MainQueue, RunsBlocksOnTheMainLoopInOrderNeverInsideTheCaller) {
  MainQueue queue;
  std::vector<int> ran;
  queue.async([&ran] { ran.push_back(1); });
  std::thread([&queue, &ran] { queue.async([&ran] { ran.push_back(2); }); }).join();
  EXPECT_TRUE(ran.empty());

  // Each turn runs at most one pending dispatch without blocking; 100 turns bound the wait if a
  // block never arrives.
  for (int turn = 0; turn < 100 && ran.size() < 2; ++turn) g_main_context_iteration(nullptr, FALSE);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vivi::gtk
