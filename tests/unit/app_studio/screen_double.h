#pragma once

// In-memory doubles of what the studio page reaches besides the web view: its
// screen context with the translation tables, and the requests its handlers
// answer. They write to the same event log as the app's platform doubles.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/platform/screen_context.h"
#include "app/platform/web_view.h"
#include "tests/unit/app/app_double.h"

namespace vivi::app::testing {

// Translation tables held in memory; every lookup is logged.
class TablesDouble : public platform::TranslationTables {
 public:
  explicit TablesDouble(EventLog& log) : log_(log) {}
  std::optional<std::string> text(std::string_view language, std::string_view id) const override;

  std::map<std::string, std::map<std::string, std::string>> tables;

 private:
  EventLog& log_;
};

// A screen whose dialogs the test answers: `user` runs while a dialog is open,
// may type into its fields and gives the outcome.
class ScreenDouble : public platform::ScreenContext {
 public:
  explicit ScreenDouble(EventLog& log) : tables(log), log_(log) {}
  std::string localeName() const override { return locale; }
  const platform::TranslationTables& translations() const override { return tables; }
  std::optional<bool> showDialog(const platform::AlertDialog& dialog) override;

  TablesDouble tables;
  std::string locale = "en_US";
  std::function<std::optional<bool>(const platform::AlertDialog&)> user;
  std::vector<platform::AlertDialog> shown;
  // The fields' texts at the moment each dialog opened.
  std::vector<std::vector<std::string>> textsAtOpening;

 private:
  EventLog& log_;
};

class HttpAuthRequestDouble : public platform::HttpAuthRequest {
 public:
  explicit HttpAuthRequestDouble(EventLog& log) : log_(log) {}
  std::string host() const override { return "viviworld.example"; }
  std::string realm() const override { return "Vivi Preview"; }
  void proceed(const std::string& user, const std::string& password) override {
    log_.push_back("auth.proceed " + user + ":" + password);
  }
  void cancel() override { log_.push_back("auth.cancel"); }

 private:
  EventLog& log_;
};

class PermissionRequestDouble : public platform::PermissionRequest {
 public:
  PermissionRequestDouble(EventLog& log, std::set<platform::PermissionResourceType> types)
      : log_(log), types_(std::move(types)) {}
  std::set<platform::PermissionResourceType> types() const override { return types_; }
  void grant() override { log_.push_back("permission.grant"); }
  void deny() override { log_.push_back("permission.deny"); }

 private:
  EventLog& log_;
  std::set<platform::PermissionResourceType> types_;
};

}  // namespace vivi::app::testing
