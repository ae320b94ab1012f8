/*
 * Implements the recording doubles of the platform that the native tests run the main window
 * against. Each fake stores what it receives in public fields for tests to inspect and appends a
 * text line to a shared event log, so tests can check both state and call order. Factories name
 * what they make by counting what they made before, as in webView1 and alert1. Alert and
 * open-panel sheets hold their panel until ended, then call the stored completion handler. The
 * random source, main queue and digest are deterministic: bytes follow a fixed or computed
 * pattern, queued blocks run only on runAll, and sha256 computes a real digest.
 */
#include "tests/unit/native/platform_double.h"

#include <array>
#include <cstring>
#include <utility>

namespace vivi::testing {
namespace {

// Prints each coordinate without trailing zeros: 300.0 goes from "300.000000" to "300." to "300",
// and 12.5 becomes "12.5".
std::string describe(const platform::Rect& r) {
  auto n = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    // Zero trims to "0." here and then to "0", so the string never ends in a dot.
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return n(r.x) + "," + n(r.y) + "," + n(r.width) + "," + n(r.height);
}

std::string describe(const std::shared_ptr<platform::WebView>& view) {
  // A null view or a non-fake view prints as "?".
  const auto* fake = dynamic_cast<const FakeWebView*>(view.get());
  return fake != nullptr ? fake->name : "?";
}

std::string describe(bool value) { return value ? "true" : "false"; }

}  // namespace

void FakeWindow::setTitle(const std::string& t) {
  title = t;
  log_.add("window.setTitle(" + t + ")");
}

void FakeWindow::setBackgroundColor(const platform::Color& color) {
  backgroundColor = color;
  log_.add("window.setBackgroundColor");
}

void FakeWindow::setContentMinSize(const platform::Size& size) {
  contentMinSize = size;
  log_.add("window.setContentMinSize");
}

platform::Rect FakeWindow::frameRectForContentRect(const platform::Rect& contentRect) const {
  log_.add("window.frameRectForContentRect(" + describe(contentRect) + ")");
  // Only the height grows, by kTitleBarHeight; origin and width pass through unchanged.
  return {contentRect.x, contentRect.y, contentRect.width, contentRect.height + kTitleBarHeight};
}

const platform::Screen* FakeWindow::screen() const {
  log_.add("window.screen");
  return screen_;
}

void FakeWindow::setFrame(const platform::Rect& f, bool display) {
  frame = f;
  log_.add("window.setFrame(" + describe(f) + "," + describe(display) + ")");
}

void FakeWindow::setFrameAutosaveName(const std::string& name) {
  autosaveName = name;
  log_.add("window.setFrameAutosaveName(" + name + ")");
  // A frame saved under this name replaces the current one. An unknown name leaves the frame as it
  // is.
  if (const auto saved = savedFrames.find(name); saved != savedFrames.end()) frame = saved->second;
}

void FakeWindow::setContentView(std::shared_ptr<platform::WebView> view) {
  // Logged before the move, while view can still be described.
  log_.add("window.setContentView(" + describe(view) + ")");
  contentView = std::move(view);
}

bool FakeWindow::makeFirstResponder(std::shared_ptr<platform::WebView> view) {
  log_.add("window.makeFirstResponder(" + describe(view) + ")");
  firstResponder = std::move(view);
  // Always accepts the view.
  return true;
}

void FakeWindow::noResponderFor(const platform::Selector& selector) {
  log_.add("window.noResponderFor(" + selector + ")");
}

void FakeWebViewConfiguration::setWebsiteDataStore(std::shared_ptr<platform::WebsiteDataStore> store) {
  websiteDataStore = std::move(store);
  log_.add("configuration.setWebsiteDataStore");
}

void FakeWebViewConfiguration::setMediaTypesRequiringUserActionForPlayback(platform::AudiovisualMediaTypes types) {
  mediaTypesRequiringUserAction = types;
  // Logged as the numeric value of the media type mask.
  log_.add("configuration.setMediaTypesRequiringUserActionForPlayback(" +
           std::to_string(static_cast<unsigned>(types)) + ")");
}

void FakeWebViewConfiguration::setJavaScriptCanOpenWindowsAutomatically(bool allowed) {
  javaScriptCanOpenWindowsAutomatically = allowed;
  log_.add("preferences.setJavaScriptCanOpenWindowsAutomatically(" + describe(allowed) + ")");
}

void FakeWebViewConfiguration::setElementFullscreenEnabled(bool enabled) {
  elementFullscreenEnabled = enabled;
  log_.add("preferences.setElementFullscreenEnabled(" + describe(enabled) + ")");
}

void FakeWebViewConfiguration::addUserScript(const platform::UserScript& script) {
  // Every script is kept in call order, duplicates included.
  userScripts.push_back(script);
  log_.add("userContentController.addUserScript");
}

void FakeWebView::setNavigationDelegate(std::weak_ptr<platform::NavigationDelegate> delegate) {
  navigationDelegate = std::move(delegate);
  log_.add(name + ".setNavigationDelegate");
}

void FakeWebView::setUIDelegate(std::weak_ptr<platform::UIDelegate> delegate) {
  uiDelegate = std::move(delegate);
  log_.add(name + ".setUIDelegate");
}

void FakeWebView::setAllowsBackForwardNavigationGestures(bool allowed) {
  allowsBackForwardNavigationGestures = allowed;
  log_.add(name + ".setAllowsBackForwardNavigationGestures(" + describe(allowed) + ")");
}

void FakeWebView::setAllowsMagnification(bool allowed) {
  allowsMagnification = allowed;
  log_.add(name + ".setAllowsMagnification(" + describe(allowed) + ")");
}

void FakeWebView::setInspectable(bool value) {
  inspectable = value;
  log_.add(name + ".setInspectable(" + describe(value) + ")");
}

void FakeWebView::setCustomUserAgent(const std::string& userAgent) {
  customUserAgent = userAgent;
  log_.add(name + ".setCustomUserAgent");
}

void FakeWebView::loadRequest(const platform::UrlRequest& request) {
  loads.push_back(request);
  // A request without a URL is logged with empty parentheses.
  log_.add(name + ".loadRequest(" + (request.url ? request.url->absoluteString() : std::string()) + ")");
}

void FakeWebView::reload() { log_.add(name + ".reload"); }
void FakeWebView::goBack() { log_.add(name + ".goBack"); }
void FakeWebView::goForward() { log_.add(name + ".goForward"); }

std::shared_ptr<platform::WebsiteDataStore> FakeWebKit::defaultDataStore() {
  log_.add("webKit.defaultDataStore");
  return dataStore;
}

std::shared_ptr<platform::WebViewConfiguration> FakeWebKit::makeWebViewConfiguration() {
  // Shares the kit's log, so configuration calls appear in the same event list.
  auto configuration = std::make_shared<FakeWebViewConfiguration>(log_);
  configurations.push_back(configuration);
  log_.add("webKit.makeWebViewConfiguration");
  return configuration;
}

std::shared_ptr<platform::WebView> FakeWebKit::makeWebView(
    const platform::Rect& frame, const std::shared_ptr<platform::WebViewConfiguration>& configuration) {
  // Named by how many views came before: the first is webView1 and the third webView3. Clearing
  // webViews restarts the numbering.
  auto view = std::make_shared<FakeWebView>(log_, "webView" + std::to_string(webViews.size() + 1), frame,
                                            configuration);
  webViews.push_back(view);
  log_.add("webKit.makeWebView(" + view->name + ")");
  return view;
}

const platform::Screen* FakeApplication::mainScreen() const {
  log_.add("application.mainScreen");
  return mainScreen_;
}

void FakeApplication::setMainMenu(std::shared_ptr<platform::Menu> menu) {
  mainMenu = std::move(menu);
  log_.add("application.setMainMenu");
}

bool FakeWorkspace::openURL(const platform::Url& url) {
  opened.push_back(url);
  log_.add("workspace.openURL(" + url.absoluteString() + ")");
  // Records the URL whatever answer is, then returns the preset answer.
  return answer;
}

std::optional<platform::InfoValue> FakeBundle::objectForInfoDictionaryKey(const std::string& key) const {
  log_.add("bundle.objectForInfoDictionaryKey(" + key + ")");
  if (const auto found = info.find(key); found != info.end()) return found->second;
  // A missing key gives nullopt, not an empty value.
  return std::nullopt;
}

platform::OperatingSystemVersion FakeProcessInfo::operatingSystemVersion() const {
  log_.add("processInfo.operatingSystemVersion");
  return version;
}

bool FakeProcessInfo::offersElementFullscreen() const {
  log_.add("processInfo.offersElementFullscreen");
  return elementFullscreen;
}

bool FakeProcessInfo::offersInspectableSwitch() const {
  log_.add("processInfo.offersInspectableSwitch");
  return inspectableSwitch;
}

int FakeRandomSource::copyBytes(std::span<std::uint8_t> bytes) {
  ++calls;
  // A non-zero status is returned before any byte is written, leaving the buffer unchanged, but
  // calls still counts the attempt.
  if (status != 0) return status;
  if (!fixedBytes.empty()) {
    // fixedBytes repeats cyclically: with {1, 2}, a 5-byte buffer gets 1, 2, 1, 2, 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = fixedBytes[i % fixedBytes.size()];
    return 0;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Otherwise the pattern changes with each call. On the first call, when calls is 1, byte 0 is
    // 0 + 101 + 11 = 112 and byte 1 is 37 + 112 = 149. Byte 7 is 371, which the cast wraps to 115.
    bytes[i] = static_cast<std::uint8_t>(i * 37 + calls * 101 + 11);
  }
  return 0;
}

platform::Sha256Digest FakeDigest::sha256(std::span<const std::uint8_t> data) const {
  static constexpr std::array<std::uint32_t, 64> k = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
      0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
      0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
      0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
      0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
      0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
  std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::vector<std::uint8_t> message(data.begin(), data.end());
  const std::uint64_t bitLength = static_cast<std::uint64_t>(data.size()) * 8;
  // Padding: a 0x80 byte, zeros until the size is 56 mod 64, then the bit length as 8 big-endian
  // bytes, so the message fills whole 64-byte blocks. Empty input gives one block: 0x80, 55 zeros
  // and 8 zero length bytes.
  message.push_back(0x80);
  while (message.size() % 64 != 56) message.push_back(0);
  for (int i = 7; i >= 0; --i) message.push_back(static_cast<std::uint8_t>(bitLength >> (i * 8)));
  // Called only with n from 2 to 25, so the 32 - n shift stays within the word.
  auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
  for (std::size_t chunk = 0; chunk < message.size(); chunk += 64) {
    std::array<std::uint32_t, 64> w{};
    // The first 16 words of each block are read big-endian from its bytes.
    for (int i = 0; i < 16; ++i) {
      w[i] = (std::uint32_t{message[chunk + i * 4]} << 24) | (std::uint32_t{message[chunk + i * 4 + 1]} << 16) |
             (std::uint32_t{message[chunk + i * 4 + 2]} << 8) | std::uint32_t{message[chunk + i * 4 + 3]};
    }
    // The other 48 words extend the schedule from earlier ones; uint32_t sums wrap mod 2^32, which
    // the digest relies on.
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Working copies of the state for this block; hh keeps the name h free for the array.
    auto [a, b, c, d, e, f, g, hh] = h;
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t S1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
      const std::uint32_t ch = (e & f) ^ (~e & g);
      const std::uint32_t t1 = hh + S1 + ch + k[i] + w[i];
      const std::uint32_t S0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
      const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
      const std::uint32_t t2 = S0 + maj;
      hh = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // Each block's result is added into the state, which chains the blocks together.
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
  }
  platform::Sha256Digest out{};
  for (int i = 0; i < 8; ++i) {
    // Words are written out big-endian, so the top byte of h[0] becomes out[0].
    for (int j = 0; j < 4; ++j) out[i * 4 + j] = static_cast<std::uint8_t>(h[i] >> (24 - j * 8));
  }
  return out;
}

void FakeMainQueue::async(std::function<void()> block) {
  // Only queued; nothing runs until runAll, so tests decide when asynchronous work happens.
  pending.push_back(std::move(block));
  log_.add("mainQueue.async");
}

void FakeMainQueue::runAll() {
  while (!pending.empty()) {
    // Moved out and popped before it runs, so a block that queues more work extends the same loop.
    // runAll returns only once the queue is empty.
    auto block = std::move(pending.front());
    pending.pop_front();
    block();
  }
}

void FakeWebAuthenticationSession::setPresentationContextProvider(
    std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> provider) {
  presentationContextProvider = std::move(provider);
  log_.add(name + ".setPresentationContextProvider");
}

void FakeWebAuthenticationSession::setPrefersEphemeralWebBrowserSession(bool prefers) {
  prefersEphemeralWebBrowserSession = prefers;
  log_.add(name + ".setPrefersEphemeralWebBrowserSession(" + describe(prefers) + ")");
}

bool FakeWebAuthenticationSession::start() {
  ++starts;
  log_.add(name + ".start");
  // Counts every start and always reports success.
  return true;
}

std::shared_ptr<platform::WebAuthenticationSession> FakeAuthenticationServices::makeWebAuthenticationSession(
    const platform::Url& url, const std::string& callbackURLScheme,
    platform::WebAuthenticationCompletionHandler completionHandler) {
  // A copy of the handler is kept before the original moves into the session, so tests can
  // complete the sign-in through either one.
  completionHandlers.push_back(completionHandler);
  auto session = std::make_shared<FakeWebAuthenticationSession>(
      log_, "session" + std::to_string(sessions.size() + 1), url, callbackURLScheme, std::move(completionHandler));
  sessions.push_back(session);
  log_.add("auth.makeWebAuthenticationSession(" + session->name + "," + url.absoluteString() + "," +
           callbackURLScheme + ")");
  return session;
}

void FakeView::addSubview(std::shared_ptr<platform::View> view) {
  const auto* added = dynamic_cast<const FakeView*>(view.get());
  // A null or non-fake subview is logged as "?" but still added.
  log_.add(name + ".addSubview(" + (added != nullptr ? added->name : std::string("?")) + ")");
  subviews.push_back(std::move(view));
}

void FakeView::setPlaceholderString(const std::string& text) {
  placeholder = text;
  log_.add(name + ".setPlaceholderString(" + text + ")");
}

void FakeSheet::end(platform::ModalResponse response) {
  // Taking the panel out keeps it alive through the handler in this local and drops the sheet's
  // hold on it on return. A second end finds no panel but still records the response and calls the
  // handler.
  const auto kept = std::move(panel);
  ends.push_back(response);
  log->add(name + ".sheetEnded(" + std::to_string(response) + ")");
  // An empty handler is skipped; the end is still recorded.
  if (completionHandler) completionHandler(response);
}

void FakeAlert::setMessageText(const std::string& text) {
  messageText = text;
  log_.add(name + ".setMessageText(" + text + ")");
}

void FakeAlert::setInformativeText(const std::string& text) {
  informativeText = text;
  log_.add(name + ".setInformativeText(" + text + ")");
}

void FakeAlert::setAccessoryView(std::shared_ptr<platform::View> view) {
  const auto* fake = dynamic_cast<const FakeView*>(view.get());
  log_.add(name + ".setAccessoryView(" + (fake != nullptr ? fake->name : std::string("?")) + ")");
  accessoryView = std::move(view);
}

void FakeAlert::addButtonWithTitle(const std::string& title) {
  buttons.push_back(title);
  log_.add(name + ".addButtonWithTitle(" + title + ")");
}

void FakeAlert::setInitialFirstResponder(std::shared_ptr<platform::View> view) {
  const auto* fake = dynamic_cast<const FakeView*>(view.get());
  log_.add(name + ".setInitialFirstResponder(" + (fake != nullptr ? fake->name : std::string("?")) + ")");
  initialFirstResponder = std::move(view);
}

void FakeAlert::beginSheetModalForWindow(platform::Window& window,
                                         platform::SheetCompletionHandler completionHandler) {
  // Storing shared_from_this makes the alert own itself through its sheet, so it stays alive after
  // the caller drops it, until the sheet ends. The alert must already be held by a shared_ptr, as
  // makeAlert does.
  sheet = FakeSheet{&log_, name, &window, std::move(completionHandler), shared_from_this(), {}};
  log_.add(name + ".beginSheetModalForWindow");
}

void FakeOpenPanel::setAllowsMultipleSelection(bool allowed) {
  allowsMultipleSelection = allowed;
  log_.add(name + ".setAllowsMultipleSelection(" + describe(allowed) + ")");
}

void FakeOpenPanel::beginSheetModalForWindow(platform::Window& window,
                                             platform::SheetCompletionHandler completionHandler) {
  // Same self-holding as for alerts; the panel lives until its sheet ends.
  sheet = FakeSheet{&log_, name, &window, std::move(completionHandler), shared_from_this(), {}};
  log_.add(name + ".beginSheetModalForWindow");
}

std::shared_ptr<platform::Alert> FakePanels::makeAlert() {
  auto alert = std::make_shared<FakeAlert>(log_, "alert" + std::to_string(alerts.size() + 1));
  alerts.push_back(alert);
  log_.add("panels.makeAlert(" + alert->name + ")");
  return alert;
}

std::shared_ptr<platform::OpenPanel> FakePanels::makeOpenPanel() {
  auto panel = std::make_shared<FakeOpenPanel>(log_, "openPanel" + std::to_string(openPanels.size() + 1));
  openPanels.push_back(panel);
  log_.add("panels.makeOpenPanel(" + panel->name + ")");
  return panel;
}

std::shared_ptr<FakeView> FakePanels::made(const std::string& kind, const platform::Rect& frame) {
  // Numbering counts views, text fields and secure text fields together, so a view made first and
  // a text field made second are view1 and textField2.
  auto view = std::make_shared<FakeView>(log_, kind + std::to_string(views.size() + 1), frame);
  views.push_back(view);
  log_.add("panels.make(" + view->name + "," + describe(frame) + ")");
  return view;
}

std::shared_ptr<platform::View> FakePanels::makeView(const platform::Rect& frame) { return made("view", frame); }

std::shared_ptr<platform::TextField> FakePanels::makeTextField(const platform::Rect& frame) {
  return made("textField", frame);
}

std::shared_ptr<platform::TextField> FakePanels::makeSecureTextField(const platform::Rect& frame) {
  return made("secureTextField", frame);
}

std::unique_ptr<platform::Window> FakePlatform::makeWindow(const platform::Rect& /*contentRect*/,
                                                           platform::StyleMask /*styleMask*/,
                                                           platform::BackingStoreType /*backing*/,
                                                           bool /*defer*/) {
  // Every argument is ignored, and the window uses windowScreen as its screen. window keeps a raw
  // pointer for tests while ownership goes to the caller, so that pointer is valid only while the
  // caller keeps the window.
  auto made = std::make_unique<FakeWindow>(log);
  made->screen_ = windowScreen;
  window = made.get();
  log.add("makeWindow");
  return made;
}

}  // namespace vivi::testing
