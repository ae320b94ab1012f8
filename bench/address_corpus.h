#pragma once

// Deterministic addresses of the kinds a page of the web application asks the
// window to navigate to, for timing the navigation policy on real-looking
// input. The same count gives the same addresses on every run and machine.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vivi::bench {

enum class AddressKind {
  ProductPage,
  ProductSubdomain,
  Payment,
  SignInProvider,
  OutsideHost,
  InPage,
  Mailto,
  ExitPage,
  SignInStart,
};

struct AddressKindInfo {
  AddressKind kind;
  // Short name for benchmark labels.
  std::string_view name;
  // Share of the mixed corpus, in parts of the sum of all weights.
  unsigned weight;
};

// Every kind, with its share of what a session of the application navigates to.
std::span<const AddressKindInfo> addressKinds();

// count addresses of one kind.
std::vector<std::string> makeAddresses(AddressKind kind, std::size_t count);

// count addresses of all kinds, mixed in the proportions of their weights.
std::vector<std::string> makeAddressCorpus(std::size_t count);

}  // namespace vivi::bench
