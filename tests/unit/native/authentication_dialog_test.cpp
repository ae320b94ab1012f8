#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/expected_events.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using ::testing::ElementsAre;
using platform::AuthChallengeDisposition;
using platform::AuthenticationMethod;

struct Answer {
  AuthChallengeDisposition disposition;
  std::optional<platform::Credential> credential;
  friend bool operator==(const Answer&, const Answer&) = default;
};

class AuthenticationDialog : public testing::MainWindowFixture {
 protected:
  std::shared_ptr<std::vector<Answer>> challenge(const std::shared_ptr<platform::WebView>& view,
                                                 AuthenticationMethod method, int previousFailures,
                                                 std::optional<std::string> host = "preview.example") {
    auto answers = std::make_shared<std::vector<Answer>>();
    if (host) host = testing::withDomain(*host);
    const platform::AuthenticationChallenge given{{std::move(host), 8443, "Vivi Preview", method}, previousFailures};
    window->didReceiveAuthenticationChallenge(view, given, [answers](auto disposition, auto credential) {
      answers->push_back({disposition, std::move(credential)});
    });
    return answers;
  }

  testing::FakeAlert& alert() { return *platform.panelsDouble.alerts.at(0).lock(); }
  testing::FakeView& view(std::size_t index) { return *platform.panelsDouble.views.at(index).lock(); }
};

class AuthenticationDialogPaths : public AuthenticationDialog, public ::testing::Test {
 protected:
  void SetUp() override { setUpWindow(); }
};

TEST_F(AuthenticationDialogPaths, IsBuiltInOrderAsASheetOnTheMainWindow) {
  const auto answers = challenge(web(), AuthenticationMethod::HttpBasic, 0, "preview.{d}");

  EXPECT_THAT(events(),
              ElementsAre("panels.makeAlert(alert1)", "alert1.setMessageText(Preview site sign-in)",
                          testing::withDomain("alert1.setInformativeText(preview.{d})"),
                          "panels.make(textField1,0,30,240,24)", "textField1.setPlaceholderString(Username)",
                          "panels.make(secureTextField2,0,0,240,24)", "secureTextField2.setPlaceholderString(Password)",
                          "panels.make(view3,0,0,240,56)", "view3.addSubview(textField1)",
                          "view3.addSubview(secureTextField2)", "alert1.setAccessoryView(view3)",
                          "alert1.addButtonWithTitle(OK)", "alert1.addButtonWithTitle(Cancel)",
                          "alert1.setInitialFirstResponder(textField1)", "alert1.beginSheetModalForWindow"));
  EXPECT_EQ(alert().sheet.window, platform.window);
  EXPECT_TRUE(answers->empty());
}

TEST_F(AuthenticationDialogPaths, OkAnswersTheFieldsAsTypedForTheSession) {
  const std::vector<std::pair<std::string, std::string>> typed = {{"maker", "let-me-in"}, {"", ""}, {" a ", " b\t"}};
  for (const auto& [user, password] : typed) {
    platform.panelsDouble.alerts.clear();
    platform.panelsDouble.views.clear();
    const auto answers = challenge(web(), AuthenticationMethod::HttpBasic, 0);
    view(0).typed = user;
    view(1).typed = password;
    const auto held = platform.panelsDouble.alerts.at(0).lock();
    held->sheet.end(platform::kAlertFirstButtonReturn);
    // A later end, whatever its response, reaches the window and answers nothing more.
    held->sheet.end(platform::kAlertSecondButtonReturn);
    EXPECT_EQ(held->sheet.ends.size(), 2u);
    EXPECT_THAT(*answers, ElementsAre(Answer{AuthChallengeDisposition::UseCredential,
                                             platform::Credential{user, password,
                                                                  platform::CredentialPersistence::ForSession}}));
  }
}

TEST_F(AuthenticationDialogPaths, AnyOtherEndCancels) {
  for (const platform::ModalResponse response : {platform::kAlertSecondButtonReturn, platform::kModalResponseAbort}) {
    platform.panelsDouble.alerts.clear();
    const auto answers = challenge(web(), AuthenticationMethod::HttpBasic, 1);
    const auto held = platform.panelsDouble.alerts.at(0).lock();
    held->sheet.end(response);
    held->sheet.end(platform::kAlertFirstButtonReturn);
    EXPECT_EQ(held->sheet.ends.size(), 2u);
    EXPECT_THAT(*answers, ElementsAre(Answer{AuthChallengeDisposition::CancelAuthenticationChallenge, std::nullopt}));
  }
}

TEST_F(AuthenticationDialogPaths, NoHostGivesAnEmptyInformativeText) {
  challenge(web(), AuthenticationMethod::HttpBasic, 0, std::nullopt);
  EXPECT_EQ(alert().informativeText, "");
}

TEST_F(AuthenticationDialogPaths, AHiddenPopupsChallengeIsASheetOnTheMainWindow) {
  const auto popup = openPopup();
  challenge(popup, AuthenticationMethod::HttpBasic, 2, "outside.test");
  EXPECT_EQ(alert().sheet.window, platform.window);
  EXPECT_EQ(alert().informativeText, "outside.test");
  EXPECT_EQ(alert().messageText, "Preview site sign-in");
}

struct ChallengeCase {
  const char* name;
  AuthenticationMethod method;
  int previousFailures;
  bool dialog;
};

class AuthenticationChallenges : public AuthenticationDialog, public ::testing::TestWithParam<ChallengeCase> {};

TEST_P(AuthenticationChallenges, ShowTheDialogOnlyForBasicWithAtMostTwoFailures) {
  setUpWindow();
  const auto answers = challenge(web(), GetParam().method, GetParam().previousFailures);
  if (GetParam().dialog) {
    EXPECT_EQ(platform.panelsDouble.alerts.size(), 1u);
    EXPECT_TRUE(answers->empty());
  } else {
    EXPECT_TRUE(events().empty());
    EXPECT_THAT(*answers, ElementsAre(Answer{AuthChallengeDisposition::PerformDefaultHandling, std::nullopt}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthenticationChallenges,
    ::testing::Values(ChallengeCase{"BasicFirstAttempt", AuthenticationMethod::HttpBasic, 0, true},
                      ChallengeCase{"BasicAfterOneFailure", AuthenticationMethod::HttpBasic, 1, true},
                      ChallengeCase{"BasicAfterTwoFailures", AuthenticationMethod::HttpBasic, 2, true},
                      ChallengeCase{"BasicAfterThreeFailures", AuthenticationMethod::HttpBasic, 3, false},
                      ChallengeCase{"BasicAfterMany", AuthenticationMethod::HttpBasic, 40, false},
                      ChallengeCase{"Digest", AuthenticationMethod::HttpDigest, 0, false},
                      ChallengeCase{"Ntlm", AuthenticationMethod::Ntlm, 0, false},
                      ChallengeCase{"Negotiate", AuthenticationMethod::Negotiate, 0, false},
                      ChallengeCase{"HtmlForm", AuthenticationMethod::HtmlForm, 0, false},
                      ChallengeCase{"Default", AuthenticationMethod::Default, 0, false},
                      ChallengeCase{"ServerTrust", AuthenticationMethod::ServerTrust, 0, false},
                      ChallengeCase{"ClientCertificate", AuthenticationMethod::ClientCertificate, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi
