// Timing of the main-frame guard's check, which the web process runs on every
// request before it is sent: for the main frame's own request (its address is
// the page's) the whole in-window rule, for any other request only the
// comparison that tells it apart.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/address_corpus.h"
#include "bench/corpus_size.h"
#include "native/gtk/extension/main_frame_request.h"

namespace vivi::bench {
namespace {

// (request address, page address) pairs, owned here; the guard sees views.
using RequestPairs = std::vector<std::pair<std::string, std::string>>;

RequestPairs mainFrameRequests() {
  RequestPairs pairs;
  for (auto& address : makeAddressCorpus(kCorpusSize)) {
    std::string page = address;
    pairs.emplace_back(std::move(address), std::move(page));
  }
  return pairs;
}

RequestPairs subresourceRequests() {
  const auto pages = makeAddresses(AddressKind::ProductPage, kCorpusSize);
  const auto requests = makeAddressCorpus(kCorpusSize);
  RequestPairs pairs;
  for (std::size_t i = 0; i < kCorpusSize; ++i) pairs.emplace_back(requests[i], pages[i]);
  return pairs;
}

void guardRequest(benchmark::State& state, const RequestPairs& pairs) {
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [uri, page] = pairs[next];
    benchmark::DoNotOptimize(gtk::guardedRequestUri(gtk::OutgoingRequest{uri, page, std::nullopt}));
    if (++next == pairs.size()) next = 0;
  }
}

bool registerMainFrameGuardBenchmarks() {
  benchmark::RegisterBenchmark("MainFrameGuard/main-frame-request", guardRequest, mainFrameRequests())
      ->Unit(benchmark::kNanosecond);
  benchmark::RegisterBenchmark("MainFrameGuard/subresource-request", guardRequest, subresourceRequests())
      ->Unit(benchmark::kNanosecond);
  return true;
}

[[maybe_unused]] const bool registered = registerMainFrameGuardBenchmarks();

}  // namespace
}  // namespace vivi::bench
