// Feeds arbitrary addresses to the native shell's policy on the in-memory
// platform: address parsing, the address tests and the main-frame rule, the
// navigation decision on the main web view and on a hidden popup, new-window
// requests within the bound on hidden popups, the sign-in
// start with an arbitrary query and the sign-in completion with an arbitrary
// callback address. Any broken promise aborts the run.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "native/main_frame_route.h"
#include "native/platform/url_components.h"
#include "tests/unit/native/main_window_fixture.h"

namespace {

using vivi::MainFrameRoute;
using vivi::MainWindow;
using vivi::platform::FrameInfo;
using vivi::platform::QueryItem;
using vivi::platform::Url;
using vivi::platform::UrlComponents;

// std::abort, not an exception, so libFuzzer reports the input as a crash.
void require(bool promise) {
  if (!promise) std::abort();
}

bool isWebScheme(const Url& url) {
  if (!url.scheme()) return false;
  std::string scheme = *url.scheme();
  // Lowercases only ASCII A to Z, so "HTTPS" counts as web while other bytes are compared as they
  // stand.
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "http" || scheme == "https";
}

// One of three cases: FrameInfo built with true, with false, or no target frame at all.
std::optional<FrameInfo> targetFrame(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return FrameInfo{true};
    case 1:
      return FrameInfo{false};
    default:
      return std::nullopt;
  }
}

// An address with no query gives an empty list.
std::vector<QueryItem> queryItemsOf(const Url& url) {
  return UrlComponents::fromUrl(url)->queryItems().value_or(std::vector<QueryItem>{});
}

// A web address with a host reads back as itself once serialised. A blob:
// address goes to no browser, and shows only with an origin that stays.
void checkAddress(const std::string& text) {
  const auto url = Url::parse(text);
  if (!url) return;
  // Results of these three calls are not checked; they run so that any crash inside them is
  // caught.
  MainWindow::stays(*url);
  MainWindow::isSignInStart(*url);
  MainWindow::isExitPage(*url);
  const MainFrameRoute route = vivi::mainFrameRoute(*url);
  // A blob: address may only open in the window or be refused, and the window only for a web
  // origin that has a host and stays.
  if (const auto origin = vivi::blobOrigin(*url)) {
    require(route == MainFrameRoute::Window || route == MainFrameRoute::Refused);
    require(route != MainFrameRoute::Window || (isWebScheme(*origin) && origin->host() && MainWindow::stays(*origin)));
  }
  if (isWebScheme(*url) && url->host()) {
    // Serialising and parsing again must reproduce the same text exactly.
    const auto again = Url::parse(url->absoluteString());
    require(again && again->absoluteString() == url->absoluteString());
  }
}

class PolicyRun : public vivi::testing::MainWindowFixture {
 public:
  // The window is set up in the constructor, so every input starts from a fresh one.
  explicit PolicyRun(FuzzedDataProvider& data) : data_(data) { setUpWindow(); }

  void decideOnTheMainWebView() {
    const std::string text = data_.ConsumeRandomLengthString(256);
    // Whatever the address and target frame, the decision handler must be called exactly once.
    require(decide(web(), text, targetFrame(data_)).calls == 1);
  }

  void requestAndNavigateAPopup() {
    const std::string request = data_.ConsumeRandomLengthString(256);
    // The request comes from the main web view or, when popups exist, the oldest one.
    const auto popup = requestNewWindow(data_.ConsumeBool() ? web() : popupOrMain(), request);
    // A refused request makes no popup and ends this step.
    if (!popup) return;
    require(popups().back() == popup);
    const std::string text = data_.ConsumeRandomLengthString(256);
    require(decide(popup, text, targetFrame(data_)).calls == 1);
    // Closing popups now and then lets later requests meet both a full and a shrinking set.
    if (data_.ConsumeBool()) window->webViewDidClose(popup);
  }

  // The query as the engine writes it: what it escapes in a query escaped.
  static std::string engineQuery(const std::string& text) {
    std::string query;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte <= 0x20 || byte >= 0x7f || std::string_view("\"#<>'").find(c) != std::string_view::npos) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        query += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
      } else {
        query.push_back(c);
      }
    }
    return query;
  }

  void startSignInWithAQuery() {
    const std::string query = engineQuery(data_.ConsumeRandomLengthString(256));
    const std::size_t sessions = platform.auth.sessions.size();
    // Starting sign-in must be decided once and open exactly one new session.
    require(decide(web(), "https://api.{d}/auth/desktop/start?" + query).calls == 1);
    require(platform.auth.sessions.size() == sessions + 1);
    const auto items = queryItemsOf(platform.auth.sessions.back().lock()->url);
    // The session's address must end with a cc item of 43 characters and hold no other cc, so a cc
    // in the page's query never reaches the session.
    require(!items.empty() && items.back().name == "cc" && items.back().value && items.back().value->size() == 43);
    for (std::size_t i = 0; i + 1 < items.size(); ++i) require(items[i].name != "cc");
  }

  void completeTheSignIn() {
    // Nothing to complete until a sign-in has started.
    if (platform.auth.completionHandlers.empty()) return;
    const std::string text = data_.ConsumeRandomLengthString(256);
    const auto callback = Url::parse(text);
    const std::size_t loads = mainWebView().loads.size();
    // The handler may be called on another thread, so it must not load in the main web view at
    // once; the load waits for the queue.
    platform.auth.completionHandlers.back()(callback, std::nullopt);
    require(mainWebView().loads.size() == loads);
    platform.queue.runAll();
    // The session is let go however the completion went.
    require(authSession() == nullptr);
    // No load means the callback was refused; otherwise exactly one load whose query is code then
    // cv.
    if (mainWebView().loads.size() == loads) return;
    require(callback && mainWebView().loads.size() == loads + 1);
    const auto finish = queryItemsOf(*mainWebView().loads.back().url);
    require(finish.size() == 2 && finish[0].name == "code" && finish[1].name == "cv");
    const auto sent = queryItemsOf(*callback);
    const auto code = std::find_if(sent.begin(), sent.end(), [](const QueryItem& item) { return item.name == "code"; });
    // The code loaded must equal the first non-empty code item the callback carried.
    require(code != sent.end() && code->value && !code->value->empty() && finish[0].value == code->value);
  }

  void checkTheWindow() const {
    // Run after every step: the main web view is never a popup, and popups never exceed the limit.
    for (const auto& popup : popups()) require(popup != web());
    require(popups().size() <= MainWindow::kHiddenPopupLimit);
  }

 private:
  // Falls back to the main web view when no popup exists.
  std::shared_ptr<vivi::platform::WebView> popupOrMain() const { return popups().empty() ? web() : popups().front(); }

  FuzzedDataProvider& data_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  // The first string, up to 512 characters, is checked on its own; the rest of the input drives
  // steps until no bytes remain.
  checkAddress(data.ConsumeRandomLengthString(512));
  PolicyRun run(data);
  while (data.remaining_bytes() > 0) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
      case 0:
        run.decideOnTheMainWebView();
        break;
      case 1:
        run.requestAndNavigateAPopup();
        break;
      case 2:
        run.startSignInWithAQuery();
        break;
      default:
        run.completeTheSignIn();
        break;
    }
    run.checkTheWindow();
  }
  return 0;
}
