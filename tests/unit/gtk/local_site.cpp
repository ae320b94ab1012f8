/*
 * Serves test pages from a libsoup server on a loopback port that the system picks at start. The
 * setters fill answers_ by path. serve is run by the server for every path. It counts each request
 * and each Authorization header, then answers with one of these: a 404, a redirect, a signed-in
 * page for the accepted Basic credential, or the stored status and body with any challenge. Held
 * answers are built in full but paused. Each paused message is kept with an added reference in
 * waiting_ until release() unpauses it or the destructor drops it.
 */
#include "tests/unit/gtk/local_site.h"

#include <utility>

namespace vivi::gtk::testing {
namespace {

// maker / let-me-in, as a Basic credential.
constexpr const char* kAcceptedCredential = "Basic bWFrZXI6bGV0LW1lLWlu";

// Makes the title and the body text the same. For example, titled("Later") gives
// "<title>Later</title>Later".
std::string titled(const char* title) { return std::string("<title>") + title + "</title>" + title; }

}  // namespace

LocalSite::LocalSite() : server_(soup_server_new(nullptr, nullptr)) {
  // A null path registers serve as the handler for every path, so paths with no answer still reach
  // it and get a 404.
  soup_server_add_handler(server_, nullptr, serve, this, nullptr);
  // Port 0 lets the system choose a free port. It is read back from the first listening URI, and
  // port_ stays 0 if there is none.
  soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
  GSList* uris = soup_server_get_uris(server_);
  if (uris != nullptr) port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
}

// Messages that are still held are released here without being unpaused. These are the references
// serve took.
LocalSite::~LocalSite() {
  for (const auto& [path, messages] : waiting_) {
    for (SoupServerMessage* message : messages) g_object_unref(message);
  }
  soup_server_disconnect(server_);
  g_object_unref(server_);
}

// Each setter replaces any earlier answer for exactly that path. Lookup uses the whole path, so
// there is no prefix matching.
void LocalSite::page(const std::string& path, const std::string& html) { answers_[path] = Answer{200, html, {}, {}, false}; }

void LocalSite::redirect(const std::string& path, const std::string& location) {
  answers_[path] = Answer{302, {}, location, {}, false};
}

void LocalSite::basic(const std::string& path, const std::string& realm) {
  answers_[path] = Answer{401, titled(kRefusedTitle), {}, "Basic realm=\"" + realm + "\"", false};
}

void LocalSite::digest(const std::string& path) {
  answers_[path] = Answer{401, titled(kRefusedTitle), {}, "Digest realm=\"Digest\", qop=\"auth\", nonce=\"0\"", false};
}

void LocalSite::held(const std::string& path, const std::string& html) { answers_[path] = Answer{200, html, {}, {}, true}; }

void LocalSite::release(const std::string& path) {
  // operator[] adds a default answer, 200 with an empty body, when the path had none.
  answers_[path].held = false;
  // std::exchange empties the waiting list before the loop. Each message is then unreferenced only
  // once, here, and the destructor does not unreference it again.
  for (SoupServerMessage* message : std::exchange(waiting_[path], {})) {
    soup_server_message_unpause(message);
    g_object_unref(message);
  }
}

std::string LocalSite::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalSite::hits(const std::string& path) const {
  const auto found = hits_.find(path);
  return found != hits_.end() ? found->second : 0;
}

int LocalSite::credentialed(const std::string& path) const {
  const auto found = credentialed_.find(path);
  return found != credentialed_.end() ? found->second : 0;
}

void LocalSite::serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer self) {
  auto* site = static_cast<LocalSite*>(self);
  // Counted before the 404 check, so requests for unknown paths count too. credentialed_ counts
  // any Authorization header, whether it is accepted or not.
  ++site->hits_[path];
  const char* credential =
      soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Authorization");
  if (credential != nullptr) ++site->credentialed_[path];
  const auto found = site->answers_.find(path);
  if (found == site->answers_.end()) {
    soup_server_message_set_status(message, 404, nullptr);
    return;
  }
  const Answer& answer = found->second;
  // A redirect is checked first, so it ignores credentials and is never held.
  if (answer.status == 302) {
    soup_server_message_set_redirect(message, 302, answer.location.c_str());
    return;
  }
  // Only the exact accepted credential, sent against a Basic challenge, gets the signed-in page. A
  // Digest answer therefore always stays 401.
  if (answer.status == 401 && credential != nullptr && g_str_equal(credential, kAcceptedCredential) &&
      answer.challenge.starts_with("Basic")) {
    const std::string signedIn = titled(kSignedInTitle);
    soup_server_message_set_status(message, 200, nullptr);
    soup_server_message_set_response(message, "text/html", SOUP_MEMORY_COPY, signedIn.data(), signedIn.size());
    return;
  }
  if (answer.status == 401) {
    soup_message_headers_append(soup_server_message_get_response_headers(message), "WWW-Authenticate",
                                answer.challenge.c_str());
  }
  soup_server_message_set_status(message, answer.status, nullptr);
  soup_server_message_set_response(message, "text/html", SOUP_MEMORY_COPY, answer.body.data(), answer.body.size());
  // The status and body are already set. Pausing only delays sending them. The extra reference
  // keeps the message alive until release() or the destructor.
  if (answer.held) {
    soup_server_message_pause(message);
    site->waiting_[path].push_back(static_cast<SoupServerMessage*>(g_object_ref(message)));
  }
}

}  // namespace vivi::gtk::testing
