/*
 * Test doubles for the platform interfaces, gathered in FakePlatform, which owns one of each and
 * hands them out through the platform getters. Most doubles share one EventLog held by reference
 * and keep whatever the shell passes them in public fields that a test reads or presets. Web views
 * and authentication sessions append "<name>.released" to the log when destroyed. Objects the
 * shell owns, such as web views, sessions, alerts, open panels and views, are tracked weakly, so
 * an expired entry shows the shell let go of it. Completion handlers and queued blocks are held
 * strongly, so the test decides when they run.
 */
#pragma once

// An in-memory platform that records every call, so tests can assert what
// the shell asked of the system, in which order and of which object.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/platform/platform.h"

namespace vivi::testing {

// Every call of the double, in order, as readable text.
class EventLog {
 public:
  // Stores the event before telling the observer, so the observer gets the stored copy and
  // events() already includes it; an empty observer is skipped.
  void add(std::string event) {
    events_.push_back(std::move(event));
    if (observer) observer(events_.back());
  }
  const std::vector<std::string>& events() const { return events_; }
  // Drops the recorded events but keeps the observer, so a test can clear the log after set-up and
  // assert only on what follows.
  void clear() { events_.clear(); }

  // Sees each event as it is added, while the shell is still in the call.
  std::function<void(const std::string&)> observer;

 private:
  std::vector<std::string> events_;
};

// A screen whose visible frame is fixed at construction; nothing else about it varies.
class FakeScreen final : public platform::Screen {
 public:
  explicit FakeScreen(platform::Rect visible) : visible_(visible) {}
  platform::Rect visibleFrame() const override { return visible_; }

 private:
  platform::Rect visible_;
};

class FakeWebView;

class FakeWindow final : public platform::Window {
 public:
  static constexpr double kTitleBarHeight = 28;

  // Keeps only a reference to the log, so the log must outlive the window.
  explicit FakeWindow(EventLog& log) : log_(log) {}

  void setTitle(const std::string& title) override;
  void setBackgroundColor(const platform::Color& color) override;
  void setContentMinSize(const platform::Size& size) override;
  platform::Rect frameRectForContentRect(const platform::Rect& contentRect) const override;
  const platform::Screen* screen() const override;
  void setFrame(const platform::Rect& frame, bool display) override;
  void setFrameAutosaveName(const std::string& name) override;
  void setContentView(std::shared_ptr<platform::WebView> view) override;
  bool makeFirstResponder(std::shared_ptr<platform::WebView> view) override;
  void noResponderFor(const platform::Selector& selector) override;

  // Not owned and null by default; a test may point it at a FakeScreen, which must then outlive
  // the window.
  const platform::Screen* screen_ = nullptr;
  // A frame saved under an autosave name at an earlier run.
  std::map<std::string, platform::Rect> savedFrames;

  std::string title;
  // Each optional field stays empty until a value is stored, so a test can tell a setter never
  // called apart from one called with a false, zero or default-looking value.
  std::optional<platform::Color> backgroundColor;
  std::optional<platform::Size> contentMinSize;
  std::optional<platform::Rect> frame;
  std::optional<std::string> autosaveName;
  // Held strongly, so the content view lives at least as long as this window holds it.
  std::shared_ptr<platform::WebView> contentView;
  std::shared_ptr<platform::WebView> firstResponder;

 private:
  EventLog& log_;
};

// Has no state, so a test can only compare data stores by their address.
class FakeWebsiteDataStore final : public platform::WebsiteDataStore {};

// Implements three interfaces at once, so one object with one set of fields records the whole web
// view configuration.
class FakeWebViewConfiguration final : public platform::WebViewConfiguration,
                                       public platform::Preferences,
                                       public platform::UserContentController {
 public:
  explicit FakeWebViewConfiguration(EventLog& log) : log_(log) {}

  void setWebsiteDataStore(std::shared_ptr<platform::WebsiteDataStore> store) override;
  void setMediaTypesRequiringUserActionForPlayback(platform::AudiovisualMediaTypes types) override;
  // Both accessors return this object, so settings made through the preferences or the user
  // content controller land beside those made on the configuration itself.
  platform::Preferences& preferences() override { return *this; }
  platform::UserContentController& userContentController() override { return *this; }
  void setJavaScriptCanOpenWindowsAutomatically(bool allowed) override;
  void setElementFullscreenEnabled(bool enabled) override;
  void addUserScript(const platform::UserScript& script) override;

  std::shared_ptr<platform::WebsiteDataStore> websiteDataStore;
  std::optional<platform::AudiovisualMediaTypes> mediaTypesRequiringUserAction;
  std::optional<bool> javaScriptCanOpenWindowsAutomatically;
  std::optional<bool> elementFullscreenEnabled;
  std::vector<platform::UserScript> userScripts;

 private:
  EventLog& log_;
};

class FakeWebView final : public platform::WebView {
 public:
  // Name, frame and configuration are fixed at construction and const afterwards.
  FakeWebView(EventLog& log, std::string name, platform::Rect frame,
              std::shared_ptr<platform::WebViewConfiguration> configuration)
      : name(std::move(name)), frame(frame), configuration(std::move(configuration)), log_(log) {}
  // Logging on destruction is how a test sees the moment the shell drops its last reference to the
  // view.
  ~FakeWebView() override { log_.add(name + ".released"); }
  // Copies are deleted so each web view logs exactly one release under its name.
  FakeWebView(const FakeWebView&) = delete;
  FakeWebView& operator=(const FakeWebView&) = delete;

  void setNavigationDelegate(std::weak_ptr<platform::NavigationDelegate> delegate) override;
  void setUIDelegate(std::weak_ptr<platform::UIDelegate> delegate) override;
  void setAllowsBackForwardNavigationGestures(bool allowed) override;
  void setAllowsMagnification(bool allowed) override;
  void setInspectable(bool inspectable) override;
  void setCustomUserAgent(const std::string& userAgent) override;
  void loadRequest(const platform::UrlRequest& request) override;
  void reload() override;
  // Back and forward availability come only from the two flags below, which a test sets.
  bool canGoBack() const override { return hasBackHistory; }
  void goBack() override;
  bool canGoForward() const override { return hasForwardHistory; }
  void goForward() override;

  const std::string name;
  const platform::Rect frame;
  const std::shared_ptr<platform::WebViewConfiguration> configuration;
  // Delegates are held weakly, as the interface passes them, so the double never keeps the shell's
  // delegate alive.
  std::weak_ptr<platform::NavigationDelegate> navigationDelegate;
  std::weak_ptr<platform::UIDelegate> uiDelegate;
  bool hasBackHistory = false;
  bool hasForwardHistory = false;
  std::optional<bool> allowsBackForwardNavigationGestures;
  std::optional<bool> allowsMagnification;
  std::optional<bool> inspectable;
  std::optional<std::string> customUserAgent;
  // Requests passed to loadRequest; the sign-in tests read the last one as the latest navigation
  // and treat the first as the home page.
  std::vector<platform::UrlRequest> loads;

 private:
  EventLog& log_;
};

class FakeWebKit final : public platform::WebKit {
 public:
  explicit FakeWebKit(EventLog& log) : log_(log) {}

  std::shared_ptr<platform::WebViewConfiguration> makeWebViewConfiguration() override;
  std::shared_ptr<platform::WebsiteDataStore> defaultDataStore() override;
  std::shared_ptr<platform::WebView> makeWebView(
      const platform::Rect& frame, const std::shared_ptr<platform::WebViewConfiguration>& configuration) override;

  // Made once with the double and const, so a test can compare the store a configuration received
  // with this one pointer.
  const std::shared_ptr<platform::WebsiteDataStore> dataStore = std::make_shared<FakeWebsiteDataStore>();
  // Held strongly, so each configuration stays readable after the shell drops it.
  std::vector<std::shared_ptr<FakeWebViewConfiguration>> configurations;
  // Every web view made, held weakly: a web view the shell lets go of ends.
  std::vector<std::weak_ptr<FakeWebView>> webViews;

 private:
  EventLog& log_;
};

class FakeApplication final : public platform::Application {
 public:
  explicit FakeApplication(EventLog& log) : log_(log) {}
  void setMainMenu(std::shared_ptr<platform::Menu> menu) override;
  const platform::Screen* mainScreen() const override;

  const platform::Screen* mainScreen_ = nullptr;
  std::shared_ptr<platform::Menu> mainMenu;

 private:
  EventLog& log_;
};

class FakeWorkspace final : public platform::Workspace {
 public:
  explicit FakeWorkspace(EventLog& log) : log_(log) {}
  bool openURL(const platform::Url& url) override;

  bool answer = true;
  std::vector<platform::Url> opened;

 private:
  EventLog& log_;
};

class FakeBundle final : public platform::Bundle {
 public:
  explicit FakeBundle(EventLog& log) : log_(log) {}
  std::optional<platform::InfoValue> objectForInfoDictionaryKey(const std::string& key) const override;
  std::map<std::string, platform::InfoValue> info;

 private:
  EventLog& log_;
};

class FakeProcessInfo final : public platform::ProcessInfo {
 public:
  explicit FakeProcessInfo(EventLog& log) : log_(log) {}
  platform::OperatingSystemVersion operatingSystemVersion() const override;
  bool offersElementFullscreen() const override;
  bool offersInspectableSwitch() const override;

  // Defaults a test may overwrite to model another system; both capability flags start true.
  platform::OperatingSystemVersion version{14, 5, 1};
  bool elementFullscreen = true;
  bool inspectableSwitch = true;

 private:
  EventLog& log_;
};

// Gives bytes that differ at every call, or the fixed bytes when a test set
// them, or fails with a set status.
class FakeRandomSource final : public platform::RandomSource {
 public:
  int copyBytes(std::span<std::uint8_t> bytes) override;

  int status = 0;
  // Lets a test check how many times the shell asked for random bytes.
  int calls = 0;
  // Empty by default; the sign-in tests fill it so the verifier derived from it is known in
  // advance.
  std::vector<std::uint8_t> fixedBytes;
};

// A real SHA-256.
class FakeDigest final : public platform::Digest {
 public:
  platform::Sha256Digest sha256(std::span<const std::uint8_t> data) const override;
};

// Holds submitted blocks until the test runs them.
class FakeMainQueue final : public platform::MainQueue {
 public:
  explicit FakeMainQueue(EventLog& log) : log_(log) {}
  void async(std::function<void()> block) override;
  // Runs the blocks queued so far, and those they queue, in order.
  void runAll();

  // Public so a test can count what waits; the sign-in tests use it to check a block was queued
  // but not yet run.
  std::deque<std::function<void()>> pending;

 private:
  EventLog& log_;
};

class FakeWebAuthenticationSession final : public platform::WebAuthenticationSession {
 public:
  // Keeps the completion handler it was made with; FakeAuthenticationServices holds another copy,
  // so releasing the session does not take the handler away from the test.
  FakeWebAuthenticationSession(EventLog& log, std::string name, platform::Url url, std::string callbackURLScheme,
                               platform::WebAuthenticationCompletionHandler completionHandler)
      : name(std::move(name)),
        url(std::move(url)),
        callbackURLScheme(std::move(callbackURLScheme)),
        completionHandler(std::move(completionHandler)),
        log_(log) {}
  // Like FakeWebView, logs its release once under its name, and copies are deleted so no second
  // release is logged.
  ~FakeWebAuthenticationSession() override { log_.add(name + ".released"); }
  FakeWebAuthenticationSession(const FakeWebAuthenticationSession&) = delete;
  FakeWebAuthenticationSession& operator=(const FakeWebAuthenticationSession&) = delete;

  void setPresentationContextProvider(
      std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> provider) override;
  void setPrefersEphemeralWebBrowserSession(bool prefers) override;
  bool start() override;

  const std::string name;
  const platform::Url url;
  const std::string callbackURLScheme;
  platform::WebAuthenticationCompletionHandler completionHandler;
  std::weak_ptr<platform::WebAuthenticationPresentationContextProviding> presentationContextProvider;
  std::optional<bool> prefersEphemeralWebBrowserSession;
  int starts = 0;

 private:
  EventLog& log_;
};

class FakeAuthenticationServices final : public platform::AuthenticationServices {
 public:
  explicit FakeAuthenticationServices(EventLog& log) : log_(log) {}
  // Tests address sessions by position: the fixture's endSession calls completionHandlers at an
  // index, where 0 is the first session's handler and size() - 1 the latest.
  std::shared_ptr<platform::WebAuthenticationSession> makeWebAuthenticationSession(
      const platform::Url& url, const std::string& callbackURLScheme,
      platform::WebAuthenticationCompletionHandler completionHandler) override;

  // Every session made, held weakly.
  std::vector<std::weak_ptr<FakeWebAuthenticationSession>> sessions;
  // The completion handlers, kept here too so a test can end a session the
  // window no longer holds.
  std::vector<platform::WebAuthenticationCompletionHandler> completionHandlers;

 private:
  EventLog& log_;
};

// Because it derives from TextField, one double can stand for a plain view, a text field or a
// secure one; it is not final and its log is protected, so a derived double can log too.
class FakeView : public platform::TextField {
 public:
  FakeView(EventLog& log, std::string name, platform::Rect frame) : name(std::move(name)), frame(frame), log_(log) {}
  void addSubview(std::shared_ptr<platform::View> view) override;
  void setPlaceholderString(const std::string& placeholder) override;
  // Returns whatever the test stored in typed, standing in for user input.
  std::string stringValue() const override { return typed; }

  const std::string name;
  const platform::Rect frame;
  // Subviews are held strongly, so a view added to another lives while its parent does.
  std::vector<std::shared_ptr<platform::View>> subviews;
  std::string placeholder;
  // What the user typed.
  std::string typed;

 protected:
  EventLog& log_;
};

// A sheet that waits until the test ends it. Like the platform's, it keeps
// its panel alive while it shows. Unlike the platform's, it can be ended more
// than once: every end is logged and handed to the completion handler, so a
// test sees whatever the shell does with a second end.
struct FakeSheet {
  // The log and window pointers are not owned and are null by default; each must outlive the
  // sheet.
  EventLog* log = nullptr;
  std::string name;
  platform::Window* window = nullptr;
  platform::SheetCompletionHandler completionHandler;
  // A type-erased strong reference that keeps the showing panel alive while the sheet is up.
  std::shared_ptr<void> panel;
  // Every response the sheet was ended with, in order.
  std::vector<platform::ModalResponse> ends;
  void end(platform::ModalResponse response);
};

// Deriving from enable_shared_from_this lets the alert take a strong reference to itself, which
// works only once a shared_ptr owns it.
class FakeAlert final : public platform::Alert, public std::enable_shared_from_this<FakeAlert> {
 public:
  FakeAlert(EventLog& log, std::string name) : name(std::move(name)), log_(log) {}
  void setMessageText(const std::string& text) override;
  void setInformativeText(const std::string& text) override;
  void setAccessoryView(std::shared_ptr<platform::View> view) override;
  void addButtonWithTitle(const std::string& title) override;
  void setInitialFirstResponder(std::shared_ptr<platform::View> view) override;
  void beginSheetModalForWindow(platform::Window& window, platform::SheetCompletionHandler completionHandler) override;

  const std::string name;
  std::optional<std::string> messageText;
  std::optional<std::string> informativeText;
  std::shared_ptr<platform::View> accessoryView;
  std::vector<std::string> buttons;
  std::shared_ptr<platform::View> initialFirstResponder;
  // Embedded so a test ends the alert's sheet through the alert itself.
  FakeSheet sheet;

 private:
  EventLog& log_;
};

class FakeOpenPanel final : public platform::OpenPanel, public std::enable_shared_from_this<FakeOpenPanel> {
 public:
  FakeOpenPanel(EventLog& log, std::string name) : name(std::move(name)), log_(log) {}
  void setAllowsMultipleSelection(bool allowed) override;
  void beginSheetModalForWindow(platform::Window& window, platform::SheetCompletionHandler completionHandler) override;
  // Returns a copy of the list a test set, standing in for what the user picked.
  std::vector<platform::Url> URLs() const override { return chosen; }

  const std::string name;
  std::optional<bool> allowsMultipleSelection;
  std::vector<platform::Url> chosen;
  FakeSheet sheet;

 private:
  EventLog& log_;
};

class FakePanels final : public platform::Panels {
 public:
  explicit FakePanels(EventLog& log) : log_(log) {}
  std::shared_ptr<platform::Alert> makeAlert() override;
  std::shared_ptr<platform::OpenPanel> makeOpenPanel() override;
  std::shared_ptr<platform::View> makeView(const platform::Rect& frame) override;
  std::shared_ptr<platform::TextField> makeTextField(const platform::Rect& frame) override;
  std::shared_ptr<platform::TextField> makeSecureTextField(const platform::Rect& frame) override;

  // Everything made, held weakly: the sheet's completion decides what lives.
  std::vector<std::weak_ptr<FakeAlert>> alerts;
  std::vector<std::weak_ptr<FakeOpenPanel>> openPanels;
  std::vector<std::weak_ptr<FakeView>> views;

 private:
  // Returns a FakeView for a given kind; since FakeView is a TextField, one helper can back
  // makeView and both text-field factories.
  std::shared_ptr<FakeView> made(const std::string& kind, const platform::Rect& frame);
  EventLog& log_;
};

class FakePlatform final : public platform::Platform {
 public:
  // Every getter returns a member by reference, so each double lives exactly as long as the
  // platform.
  platform::Application& application() override { return app; }
  // The window returned belongs to the caller; the window field below keeps only a plain pointer
  // to it.
  std::unique_ptr<platform::Window> makeWindow(const platform::Rect& contentRect, platform::StyleMask styleMask,
                                               platform::BackingStoreType backing, bool defer) override;
  platform::WebKit& webKit() override { return webKitDouble; }
  platform::Workspace& workspace() override { return workspaceDouble; }
  const platform::Bundle& mainBundle() override { return bundle; }
  const platform::ProcessInfo& processInfo() override { return process; }
  platform::RandomSource& randomSource() override { return random; }
  const platform::Digest& digest() override { return digestDouble; }
  platform::MainQueue& mainQueue() override { return queue; }
  platform::AuthenticationServices& authenticationServices() override { return auth; }
  platform::Panels& panels() override { return panelsDouble; }

  // Declared first, so it is built before, and destroyed after, every double that holds a
  // reference to it.
  EventLog log;
  FakeApplication app{log};
  FakeWebKit webKitDouble{log};
  FakeWorkspace workspaceDouble{log};
  FakeBundle bundle{log};
  FakeProcessInfo process{log};
  FakeRandomSource random;
  FakeDigest digestDouble;
  FakeMainQueue queue{log};
  FakeAuthenticationServices auth{log};
  FakePanels panelsDouble{log};
  // The last window made; owned by whoever asked for it.
  FakeWindow* window = nullptr;
  // A screen the next window is made on, or none.
  const platform::Screen* windowScreen = nullptr;
};

}  // namespace vivi::testing
