/*
 * Generates reproducible web addresses for benchmarks. The kinds cover the product's own pages and
 * subdomains, payment and sign-in pages, and outside hosts, including hosts that embed the product
 * domain. They also cover about, data and blob addresses, mailto links, exit pages and sign-in
 * starts. Each kind has a generator, and kKinds gives each kind a name and a weight. makeAddresses
 * draws one kind from its own seed. makeAddressCorpus picks kinds by weight from one shared
 * stream, so the same count always yields the same list.
 */
#include "bench/address_corpus.h"

#include <array>
#include <cstdint>
#include <random>

#include "native/product_domain.h"

namespace vivi::bench {
namespace {

// std::mt19937's sequence is fixed by the C++ standard; taking its raw
// output (no distribution objects) keeps the corpus the same everywhere.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // bound must be non-zero; below(4) maps the next raw 32-bit draw to 0 to 3.
  std::size_t below(std::size_t bound) { return engine_() % bound; }
  // True for draws 0 to percent - 1 of below(100): chance(30) holds for 30 values in 100.
  bool chance(unsigned percent) { return below(100) < percent; }
  // Both ends are inclusive, and high must not be below low: number(1, 999999) spans 999999
  // values.
  std::string number(std::size_t low, std::size_t high) { return std::to_string(low + below(high - low + 1)); }

  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& choices) {
    return choices[below(N)];
  }

  std::string token(std::size_t length, std::string_view alphabet) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) out.push_back(alphabet[below(alphabet.size())]);
    return out;
  }
  std::string hex(std::size_t length) { return token(length, "0123456789abcdef"); }
  std::string word(std::size_t length) { return token(length, "abcdefghijklmnopqrstuvwxyz"); }
  std::string alnum(std::size_t length) {
    return token(length, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  }

 private:
  std::mt19937 engine_;
};

const std::string& domain() {
  static const std::string d(kProductDomain);
  return d;
}

// Five hex groups of 8-4-4-4-12 characters, shaped like a UUID with no version or variant bits
// set.
std::string uuid(Random& r) {
  return r.hex(8) + "-" + r.hex(4) + "-" + r.hex(4) + "-" + r.hex(4) + "-" + r.hex(12);
}

// A section, then three independent draws: a number (70%), a lowercase word of 3 to 10 letters
// (20%) and a trailing slash (10%). So "/games/42/abc/" can occur.
std::string productPath(Random& r) {
  constexpr std::array<std::string_view, 8> sections = {"games", "create/studio", "u", "collections",
                                                         "search", "settings/profile", "desktop", "play"};
  std::string path = "/" + std::string(r.pick(sections));
  if (r.chance(70)) path += "/" + r.number(1, 999999);
  if (r.chance(20)) path += "/" + r.word(3 + r.below(8));
  if (r.chance(10)) path += "/";
  return path;
}

// One to four parameters, the first after ? and the rest after &; names may repeat. A value is two
// words joined by an encoded space 30% of the time, else a number from 1 to 500.
std::string productQuery(Random& r) {
  constexpr std::array<std::string_view, 6> names = {"q", "page", "sort", "ref", "utm_source", "lang"};
  std::string query;
  const std::size_t items = 1 + r.below(4);
  for (std::size_t i = 0; i < items; ++i) {
    query += (i == 0 ? "?" : "&") + std::string(r.pick(names)) + "=";
    query += r.chance(30) ? r.word(2 + r.below(6)) + "%20" + r.word(2 + r.below(6)) : r.number(1, 500);
  }
  return query;
}

std::string productPage(Random& r) {
  // https is listed three times, so it is three schemes in four.
  constexpr std::array<std::string_view, 4> schemes = {"https", "https", "https", "http"};
  std::string address = std::string(r.pick(schemes)) + "://" + domain();
  if (r.chance(5)) address += ":443";
  address += productPath(r);
  if (r.chance(50)) address += productQuery(r);
  if (r.chance(10)) address += "#" + r.word(4 + r.below(6));
  return address;
}

std::string productSubdomain(Random& r) {
  constexpr std::array<std::string_view, 6> subdomains = {"www", "api", "cdn", "assets.eu", "studio", "WWW"};
  const std::string host = std::string(r.pick(subdomains)) + "." + domain();
  // Four equally likely shapes: an API call, a hashed script asset, a sign-in finish with random
  // code and cv, or a plain product path.
  switch (r.below(4)) {
    case 0:
      return "https://" + host + "/v1/games/" + r.number(1, 999999) + "?fields=title,cover";
    case 1:
      return "https://" + host + "/static/js/app." + r.hex(12) + ".js";
    case 2:
      return "https://" + host + "/auth/desktop/finish?code=" + r.alnum(24) + "&cv=" + r.alnum(43);
    default:
      return "https://" + host + productPath(r);
  }
}

std::string payment(Random& r) {
  switch (r.below(5)) {
    case 0:
      return "https://checkout.stripe.com/c/pay/cs_live_" + r.alnum(58) + "#fid" + r.alnum(40);
    case 1:
      return "https://js.stripe.com/v3/controller-" + r.hex(24) + ".html#apiKey=pk_live_" + r.alnum(32);
    case 2:
      return "https://m.stripe.network/inner.html#url=https%3A%2F%2F" + domain() + "%2Fcheckout";
    case 3:
      return "https://hooks.stripe.com/redirect/authenticate/src_" + r.alnum(24) + "?client_secret=src_client_secret_" +
             r.alnum(24);
    default:
      return "https://stripe.com/legal/consumer";
  }
}

std::string signInProvider(Random& r) {
  // The callback address is already percent-encoded so that it sits inside redirect_uri; the
  // provider's name is appended after it.
  const std::string redirect = "https%3A%2F%2Fapi." + domain() + "%2Fauth%2Fcallback%2F";
  switch (r.below(3)) {
    case 0:
      return "https://accounts.google.com/o/oauth2/v2/auth?client_id=" + r.number(100000, 999999) + "-" + r.alnum(32) +
             ".apps.googleusercontent.com&redirect_uri=" + redirect + "google&response_type=code&scope=openid%20email&state=" +
             r.alnum(32);
    case 1:
      return "https://accounts.google.com/signin/oauth/consent?authuser=0&part=" + r.alnum(120) + "&as=" + r.alnum(22);
    default:
      return "https://appleid.apple.com/auth/authorize?client_id=example.viviworld.web&redirect_uri=" + redirect +
             "apple&response_type=code%20id_token&response_mode=form_post&state=" + r.alnum(32);
  }
}

// Nine equally likely hosts. Cases 3 and 4 embed the product domain in another host, and 5 and 6
// do the same for payment and sign-in hosts. Case 7 is loopback on a random port.
std::string outsideHost(Random& r) {
  switch (r.below(9)) {
    case 0:
      return "https://www.youtube.com/watch?v=" + r.alnum(11) + "&t=" + r.number(1, 600) + "s";
    case 1:
      return "https://github.com/" + r.word(6) + "/" + r.word(8) + "/issues/" + r.number(1, 9999);
    case 2:
      return "https://discord.gg/" + r.alnum(8);
    case 3:
      return "https://" + domain() + ".evil.test/desktop";
    case 4:
      return "https://not" + domain() + "/games";
    case 5:
      return "https://notstripe.com/c/pay/" + r.alnum(16);
    case 6:
      return "https://accounts.google.com.phish.test/o/oauth2/auth";
    case 7:
      return "http://127.0.0.1:" + r.number(1024, 65535) + "/";
    default:
      return "https://en.wikipedia.org/wiki/" + r.word(8) + "_(" + r.word(5) + ")";
  }
}

std::string inPage(Random& r) {
  switch (r.below(5)) {
    case 0:
      return "about:blank";
    case 1:
      return "about:srcdoc";
    case 2:
      return "data:text/html;base64," + r.alnum(200);
    case 3:
      return "data:image/svg+xml,%3Csvg%20xmlns%3D%22http%3A%2F%2Fwww.w3.org%2F2000%2Fsvg%22%2F%3E";
    default:
      return "blob:https://" + domain() + "/" + uuid(r);
  }
}

std::string mailto(Random& r) {
  if (r.chance(50)) return "mailto:support@" + domain() + "?subject=Game%20" + r.number(1, 999999) + "&body=Hello";
  return "mailto:" + r.word(7) + "." + r.word(5) + "@example.org";
}

std::string exitPage(Random& r) {
  constexpr std::array<std::string_view, 5> endings = {"/exit", "/exit/", "/exit?from=menu", "/exit#top", "/exit/?a=1"};
  const std::string host = r.chance(70) ? domain() : "www." + domain();
  return "https://" + host + std::string(r.pick(endings));
}

// The redirect is a percent-encoded /games/<n>. cc and lang are added independently, at 50% and
// 30%.
std::string signInStart(Random& r) {
  std::string address = "https://api." + domain() + "/auth/desktop/start?redirect=%2Fgames%2F" + r.number(1, 999999);
  if (r.chance(50)) address += "&cc=" + r.alnum(43);
  if (r.chance(30)) address += "&lang=" + r.word(2);
  return address;
}

// The generator of each kind, in the order of AddressKind.
using Generator = std::string (*)(Random&);
// makeAddress indexes this array by the AddressKind value, so its order must match the enum's, and
// kind must be one of these nine.
constexpr std::array<Generator, 9> kGenerators = {productPage, productSubdomain, payment,  signInProvider, outsideHost,
                                                  inPage,      mailto,           exitPage, signInStart};

std::string makeAddress(AddressKind kind, Random& r) { return kGenerators[static_cast<std::size_t>(kind)](r); }

// The weights sum to 100 (50+12+5+4+15+8+2+2+2), so each reads as a percentage of
// makeAddressCorpus.
constexpr std::array<AddressKindInfo, 9> kKinds = {{
    {AddressKind::ProductPage, "product-page", 50},
    {AddressKind::ProductSubdomain, "product-subdomain", 12},
    {AddressKind::Payment, "payment", 5},
    {AddressKind::SignInProvider, "sign-in-provider", 4},
    {AddressKind::OutsideHost, "outside-host", 15},
    {AddressKind::InPage, "in-page", 8},
    {AddressKind::Mailto, "mailto", 2},
    {AddressKind::ExitPage, "exit-page", 2},
    {AddressKind::SignInStart, "sign-in-start", 2},
}};

constexpr std::uint32_t kSeed = 20261216;

}  // namespace

std::span<const AddressKindInfo> addressKinds() { return kKinds; }

std::vector<std::string> makeAddresses(AddressKind kind, std::size_t count) {
  // Each kind gets its own stream, seeded kSeed + kind + 1, so kind 0 uses kSeed + 1 and none
  // reuses the corpus seed. A shorter list is therefore a prefix of a longer one for the same
  // kind.
  Random r(kSeed + static_cast<std::uint32_t>(kind) + 1);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(makeAddress(kind, r));
  return out;
}

std::vector<std::string> makeAddressCorpus(std::size_t count) {
  unsigned total = 0;
  for (const auto& info : kKinds) total += info.weight;
  Random r(kSeed);
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The ticket walks down the weights until it falls inside one. Ticket 70 leaves 20 after
    // product-page, 8 after product-subdomain and 3 after payment, and lands in sign-in-provider.
    std::size_t ticket = r.below(total);
    const AddressKindInfo* chosen = &kKinds.front();
    for (const auto& info : kKinds) {
      if (ticket < info.weight) {
        chosen = &info;
        break;
      }
      ticket -= info.weight;
    }
    // The generator draws from the same stream as the pick. Changing how many draws any generator
    // takes therefore shifts every later address.
    out.push_back(makeAddress(chosen->kind, r));
  }
  return out;
}

}  // namespace vivi::bench
