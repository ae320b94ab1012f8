// Random addresses of the kinds that confuse host parsers, read by the engine
// and then by the shell: for every web address the engine makes, the shell
// must read the very host the engine loads, and an address the engine refuses
// (it keeps the text and loads no host) must not stay in the window. The
// engine is the oracle; the inputs are the same on every run.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "native/main_window.h"
#include "native/platform/url.h"
#include "native/product_domain.h"
#include "tests/unit/gtk/engine_address.h"

namespace vivi {
namespace {

constexpr int kInputs = 20000;

const std::array<std::string, 13> kBeginnings = {
    "https://", "http://", "HTTPS://", "https:", "https:/", "https:\\\\", "ftp://", "file:///", "blob:https://",
    "about:", "data:,", "mailto:", "rovorovivuz://"};

std::vector<std::string> pieces() {
  const std::string d(kProductDomain);
  std::vector<std::string> all(kBeginnings.begin(), kBeginnings.end());
  all.insert(all.end(), {
      // Hosts.
      d, "api." + d, "API." + d, "evil.test", "stripe.com", "accounts.google.com", "127.0.0.1", "0x7f.1", "2130706433",
      "[::1]", "[::FFFF:127.0.0.1]", "xn--80ak6aa92e.com", "xn--zz", "XN--80AK6AA92E", "1", "0x1", "08",
      // What separates or hides parts.
      "@", ":", "\\", "/", ".", "..", "%2e", "%2E", "%40", "%2f", "%5c", "%00", "%", "%25", "%zz", "?", "#", "\t", "\n",
      " ", ":8443", ":443", ":0443", ":99999", "/./", "/../", "[", "]", "_", "-",
      // Characters the engine maps, drops or refuses in a host.
      "\u00ad", "\u200b", "\u200d", "\u2064", "\u3002", "\uff0e", "\uff20", "\uff0f", "\u0130", "\u00df", "\u03c2",
      "\u0430", "\u00e9", "\U0001d42f", "\uff56", "\ufeff", "\u0663",
      // Paths the rules look at.
      "/exit", "/exit/", "/EXIT", "/auth/desktop/start", "/desktop"});
  return all;
}

bool isWebAddress(const std::string& uri) { return uri.starts_with("https://") || uri.starts_with("http://"); }

TEST(EngineAddresses, TheShellReadsTheHostTheEngineLoadsForEveryInput) {
  const std::vector<std::string> all = pieces();
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::size_t> beginning(0, kBeginnings.size() - 1);
  std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
  std::uniform_int_distribution<int> count(1, 8);
  int webAddresses = 0;
  int failures = 0;
  for (int i = 0; i < kInputs && failures < 10; ++i) {
    std::string text = kBeginnings[beginning(random)];
    for (int n = count(random); n > 0; --n) text += all[pick(random)];

    const gtk::testing::EngineReading engine = gtk::testing::engineReading(text);
    if (engine.uri.empty()) continue;
    const auto url = platform::Url::parse(engine.uri);
    if (!url) {
      ADD_FAILURE() << "no address for " << engine.uri;
      ++failures;
      continue;
    }
    if (!isWebAddress(engine.uri)) continue;
    ++webAddresses;
    if (engine.host ? url->host() != engine.host : MainWindow::stays(*url)) {
      ADD_FAILURE() << "input " << text << "\nengine " << engine.uri << " loads "
                    << engine.host.value_or("no host") << "\nthe shell reads " << url->host().value_or("no host");
      ++failures;
    }
  }
  EXPECT_GT(webAddresses, kInputs / 5);
}

}  // namespace
}  // namespace vivi
