/*
 * Runs sign-in through the system's web authentication session. startSystemLogin draws 32 random
 * bytes as a verifier, adds the Base64URL of its SHA-256 as the "cc" item of the start address,
 * and holds the session in authSession. The session's callback is posted to the main queue. There
 * SignInCompletion frees the session, takes the "code" item of the callback address and loads the
 * finish page with that code and the verifier as "cv".
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "native/main_window.h"
#include "native/page_load_request.h"
#include "native/platform/base64.h"
#include "native/platform/url_components.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

constexpr const char* kCallbackURLScheme = "rovorovivuz";

// Base64 with "+" as "-", "/" as "_" and no "=": 43 characters for 32 bytes.
std::string base64Url(std::span<const std::uint8_t> bytes) {
  std::string text = platform::base64EncodedString(bytes);
  std::string out;
  // The output is never longer than the input, since characters are only swapped or dropped.
  out.reserve(text.size());
  for (char c : text) {
    if (c == '+') {
      out.push_back('-');
    } else if (c == '/') {
      out.push_back('_');
    } else if (c != '=') {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

// The main-queue half of the sign-in, once the sheet has ended: loads the
// finish page with the code the callback address carries.
struct SignInCompletion {
  static void run(const std::weak_ptr<MainWindow>& weakWindow, const std::optional<platform::Url>& callbackURL,
                  const std::string& codeVerifier) {
    const std::shared_ptr<MainWindow> window = weakWindow.lock();
    if (!window) return;
    // Freed before any early return, so a cancelled or failed sign-in also lets the session go.
    window->authSession.reset();
    if (!callbackURL) return;
    const auto components = platform::UrlComponents::fromUrl(*callbackURL);
    if (!components) return;
    const auto items = components->queryItems();
    if (!items || items->empty()) return;
    const platform::QueryItem* code = nullptr;
    // Only the first "code" item counts; a missing or empty value ends the sign-in quietly.
    for (const auto& item : *items) {
      if (item.name == "code") {
        code = &item;
        break;
      }
    }
    if (code == nullptr || !code->value || code->value->empty()) return;

    platform::UrlComponents finish;
    finish.setScheme("https");
    finish.setHost(std::string(kProductApiHost));
    finish.setPath("/auth/desktop/finish");
    finish.setQueryItems({{"code", *code->value}, {"cv", codeVerifier}});
    const auto finishPage = finish.url();
    if (!finishPage) return;
    window->web->loadRequest(pageLoadRequest(*finishPage));
  }
};

void MainWindow::startSystemLogin(const platform::Url& url) {
  std::array<std::uint8_t, 32> random{};
  // A nonzero result is a failure; sign-in then does nothing.
  if (platform_.randomSource().copyBytes(random) != 0) return;
  const std::string codeVerifier = base64Url(random);
  const std::span<const std::uint8_t> verifierBytes(reinterpret_cast<const std::uint8_t*>(codeVerifier.data()),
                                                    codeVerifier.size());
  // The challenge hashes the verifier's 43 characters of text, not the 32 random bytes, and
  // encodes the 32-byte digest as another 43 characters.
  const std::string codeChallenge = base64Url(platform_.digest().sha256(verifierBytes));

  auto components = platform::UrlComponents::fromUrl(url);
  if (!components) return;
  std::vector<platform::QueryItem> items;
  // Drops any "cc" the address already holds, so exactly one goes out; other items keep their
  // order.
  for (auto& item : components->queryItems().value_or(std::vector<platform::QueryItem>{})) {
    if (item.name != "cc") items.push_back(std::move(item));
  }
  items.push_back({"cc", codeChallenge});
  components->setQueryItems(items);
  const auto startAddress = components->url();
  if (!startAddress) return;

  platform::MainQueue& mainQueue = platform_.mainQueue();
  const std::weak_ptr<MainWindow> weakWindow = weak_from_this();
  auto session = platform_.authenticationServices().makeWebAuthenticationSession(
      *startAddress, kCallbackURLScheme,
      [weakWindow, codeVerifier, &mainQueue](std::optional<platform::Url> callbackURL,
                                             std::optional<platform::Error> /*error*/) {
        mainQueue.async([weakWindow, callbackURL = std::move(callbackURL), codeVerifier] {
          SignInCompletion::run(weakWindow, callbackURL, codeVerifier);
        });
      });
  session->setPresentationContextProvider(weak_from_this());
  session->setPrefersEphemeralWebBrowserSession(false);
  // Stored before start so the session outlives this call until SignInCompletion resets it.
  authSession = session;
  session->start();
}

platform::Window& MainWindow::presentationAnchorForWebAuthenticationSession(
    platform::WebAuthenticationSession& /*session*/) {
  return *window_;
}

}  // namespace vivi
