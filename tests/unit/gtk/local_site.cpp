#include "tests/unit/gtk/local_site.h"

namespace vivi::gtk::testing {

LocalSite::LocalSite() : server_(soup_server_new(nullptr, nullptr)) {
  soup_server_add_handler(server_, nullptr, serve, this, nullptr);
  soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
  GSList* uris = soup_server_get_uris(server_);
  if (uris != nullptr) port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
}

LocalSite::~LocalSite() {
  soup_server_disconnect(server_);
  g_object_unref(server_);
}

void LocalSite::page(const std::string& path, const std::string& html) { answers_[path] = Answer{200, html, {}}; }

void LocalSite::redirect(const std::string& path, const std::string& location) {
  answers_[path] = Answer{302, {}, location};
}

std::string LocalSite::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalSite::hits(const std::string& path) const {
  const auto found = hits_.find(path);
  return found != hits_.end() ? found->second : 0;
}

void LocalSite::serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer self) {
  auto* site = static_cast<LocalSite*>(self);
  ++site->hits_[path];
  const auto found = site->answers_.find(path);
  if (found == site->answers_.end()) {
    soup_server_message_set_status(message, 404, nullptr);
    return;
  }
  const Answer& answer = found->second;
  if (answer.status == 302) {
    soup_server_message_set_redirect(message, 302, answer.location.c_str());
    return;
  }
  soup_server_message_set_status(message, answer.status, nullptr);
  soup_server_message_set_response(message, "text/html", SOUP_MEMORY_COPY, answer.body.data(), answer.body.size());
}

}  // namespace vivi::gtk::testing
