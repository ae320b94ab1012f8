#pragma once

#include <libsoup/soup.h>

#include <map>
#include <string>
#include <vector>

namespace vivi::gtk::testing {

// A small web site on the loopback interface, served from the main loop:
// pages, redirects and pages behind HTTP authentication by path, with a count
// of the requests for each path.
class LocalSite {
 public:
  // The page behind authentication, and the one that asks for it.
  static constexpr const char* kSignedInTitle = "Signed in";
  static constexpr const char* kRefusedTitle = "Sign-in required";

  LocalSite();
  ~LocalSite();

  LocalSite(const LocalSite&) = delete;
  LocalSite& operator=(const LocalSite&) = delete;

  void page(const std::string& path, const std::string& html);
  void redirect(const std::string& path, const std::string& location);
  // A page behind HTTP Basic authentication in the realm, which lets only
  // maker / let-me-in in.
  void basic(const std::string& path, const std::string& realm);
  // A page behind HTTP Digest authentication, which lets nobody in.
  void digest(const std::string& path);
  // A page whose answer waits until release(path).
  void held(const std::string& path, const std::string& html);
  void release(const std::string& path);
  std::string url(const std::string& path) const;
  int port() const { return port_; }
  int hits(const std::string& path) const;
  // The requests for the path that carried credentials.
  int credentialed(const std::string& path) const;

 private:
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;
    // A challenge for the WWW-Authenticate header of a 401 answer.
    std::string challenge;
    // Whether the answer waits for release().
    bool held = false;
  };

  static void serve(SoupServer* server, SoupServerMessage* message, const char* path, GHashTable* query,
                    gpointer self);

  SoupServer* server_;
  int port_ = 0;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
  std::map<std::string, int> credentialed_;
  // The requests that wait, by path.
  std::map<std::string, std::vector<SoupServerMessage*>> waiting_;
};

}  // namespace vivi::gtk::testing
