/*
 * Tests how the studio page answers an HTTP sign-in request from its web view, using the fixture's
 * in-memory screen, tables and request double. The fixture builds the page, clears the set-up
 * entries from the log, and fills English and Chinese tables with short texts so that each logged
 * entry traces to one step. The parameter cases fix the order the page keeps: five text lookups,
 * one dialog, then exactly one answer. That answer is proceed with the untrimmed typed texts on
 * confirm, and cancel otherwise. Other tests check the dialog's shape, empty fields per request,
 * the Chinese locale, and a cancel with no dialog when texts are missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/app_studio/studio_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The default locale en_US is looked up under the language key en, in the order the dialog's texts
// are listed.
const std::vector<std::string> kLookups = {
    "tables.text en studioHttpAuthTitle",  "tables.text en studioHttpAuthUserName",
    "tables.text en studioHttpAuthPassword", "tables.text en studioHttpAuthCancel",
    "tables.text en studioHttpAuthConfirm",
};

class StudioHttpAuthFixture : public testing::StudioFixture {
 protected:
  StudioHttpAuthFixture() {
    setUpPage("https://viviworld.example/studio");
    // Clearing after set-up leaves only the request's own entries for the expectations.
    log.clear();
    screen.tables.tables["en"] = {
        {"studioHttpAuthTitle", "Title"},   {"studioHttpAuthUserName", "Name"}, {"studioHttpAuthPassword", "Secret"},
        {"studioHttpAuthCancel", "Back"},   {"studioHttpAuthConfirm", "Go"},
    };
    screen.tables.tables["zh_CN"] = {
        {"studioHttpAuthTitle", "标题"}, {"studioHttpAuthUserName", "名"}, {"studioHttpAuthPassword", "密"},
        {"studioHttpAuthCancel", "回"},  {"studioHttpAuthConfirm", "去"},
    };
  }

  // The user types into the two fields, then closes the dialog with the
  // outcome.
  void userTypes(std::string user, std::string password, std::optional<bool> outcome) {
    // Captures by value so the strings outlive this call. The fields are written through their
    // controllers as typing would, before the outcome is returned.
    screen.user = [=](const platform::AlertDialog& dialog) {
      dialog.content.at(0).controller->text = user;
      dialog.content.at(1).controller->text = password;
      return outcome;
    };
  }

};

struct OutcomeCase {
  const char* name;
  std::string user;
  std::string password;
  std::optional<bool> outcome;
  // The one entry the request double must log last.
  const char* answer;
};

// Shares the set-up with StudioHttpAuth and adds the outcome table as parameters.
class StudioHttpAuthOutcome : public StudioHttpAuthFixture, public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(StudioHttpAuthOutcome, LooksUpTheTextsThenShowsTheDialogThenAnswersOnce) {
  const OutcomeCase& c = GetParam();
  userTypes(c.user, c.password, c.outcome);

  // Reaches the page's handler through the navigation delegate it installed, with a request double
  // that logs its answer.
  requestHttpAuth();

  std::vector<std::string> expected = kLookups;
  expected.push_back("screen.showDialog Title");
  expected.push_back(c.answer);
  EXPECT_THAT(log, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StudioHttpAuthOutcome,
    ::testing::Values(
        OutcomeCase{"ConfirmProceedsWithTheTypedTexts", "maker", "let-me-in", true, "auth.proceed maker:let-me-in"},
        OutcomeCase{"ConfirmWithBothFieldsEmptyProceedsWithEmptyTexts", "", "", true, "auth.proceed :"},
        OutcomeCase{"ConfirmTrimsNothing", " maker ", " let me in\t", true, "auth.proceed  maker : let me in\t"},
        OutcomeCase{"CancelCancels", "maker", "let-me-in", false, "auth.cancel"},
        OutcomeCase{"DismissingWithoutAButtonCancels", "maker", "let-me-in", std::nullopt, "auth.cancel"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

class StudioHttpAuth : public StudioHttpAuthFixture, public ::testing::Test {};

// Checks the dialog the page built rather than the log: the field flags and the action results are
// what the screen receives.
TEST_F(StudioHttpAuth, DialogHasTheTitleTwoFieldsAndCancelThenConfirm) {
  requestHttpAuth();

  ASSERT_EQ(screen.shown.size(), 1u);
  const platform::AlertDialog& dialog = screen.shown.front();
  EXPECT_EQ(dialog.title, "Title");
  ASSERT_EQ(dialog.content.size(), 2u);
  const platform::TextField& user = dialog.content[0];
  const platform::TextField& password = dialog.content[1];
  EXPECT_EQ(user.label, "Name");
  EXPECT_TRUE(user.autofocus);
  EXPECT_FALSE(user.obscureText);
  EXPECT_EQ(password.label, "Secret");
  EXPECT_FALSE(password.autofocus);
  EXPECT_TRUE(password.obscureText);
  // Separate controllers keep the two fields' texts apart.
  EXPECT_NE(user.controller, password.controller);
  ASSERT_EQ(dialog.actions.size(), 2u);
  EXPECT_EQ(dialog.actions[0].text, "Back");
  // Back maps to false and Go to true, the values showDialog hands back.
  EXPECT_FALSE(dialog.actions[0].result);
  EXPECT_EQ(dialog.actions[1].text, "Go");
  EXPECT_TRUE(dialog.actions[1].result);
}

TEST_F(StudioHttpAuth, EveryRequestStartsWithEmptyFields) {
  userTypes("maker", "let-me-in", false);

  requestHttpAuth();
  // Both dialogs are answered false after the double types into the fields, yet the second still
  // opens with empty texts, so the first request's typing does not carry over.
  requestHttpAuth();

  EXPECT_THAT(screen.textsAtOpening,
              ElementsAre(ElementsAre("", ""), ElementsAre("", "")));
}

// Changing only the screen's locale switches every dialog text to the zh_CN table.
TEST_F(StudioHttpAuth, ChineseLocaleShowsTheChineseTexts) {
  screen.locale = "zh_CN";

  requestHttpAuth();

  ASSERT_EQ(screen.shown.size(), 1u);
  const platform::AlertDialog& dialog = screen.shown.front();
  EXPECT_EQ(dialog.title, "标题");
  EXPECT_EQ(dialog.content[0].label, "名");
  EXPECT_EQ(dialog.content[1].label, "密");
  EXPECT_EQ(dialog.actions[0].text, "回");
  EXPECT_EQ(dialog.actions[1].text, "去");
}

TEST_F(StudioHttpAuth, MissingTextsCancelOnceWithoutADialog) {
  // With no tables at all, the first lookup fails and the page stops there: no further lookups, no
  // dialog, and a single cancel.
  screen.tables.tables.clear();

  requestHttpAuth();

  EXPECT_THAT(screen.shown, IsEmpty());
  EXPECT_THAT(log, ElementsAre("tables.text en studioHttpAuthTitle", "auth.cancel"));
}

}  // namespace
}  // namespace vivi::app
