#pragma once

#include <libsoup/soup.h>

#include <map>
#include <string>

namespace vivi::gtk::testing {

// A small web site on the loopback interface, served from the main loop:
// pages and redirects by path, with a count of the requests for each path.
class LocalSite {
 public:
  LocalSite();
  ~LocalSite();

  LocalSite(const LocalSite&) = delete;
  LocalSite& operator=(const LocalSite&) = delete;

  void page(const std::string& path, const std::string& html);
  void redirect(const std::string& path, const std::string& location);
  std::string url(const std::string& path) const;
  int hits(const std::string& path) const;

 private:
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;
  };

  static void serve(SoupServer* server, SoupServerMessage* message, const char* path, GHashTable* query,
                    gpointer self);

  SoupServer* server_;
  int port_ = 0;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
};

}  // namespace vivi::gtk::testing
