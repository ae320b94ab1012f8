/*
 * Tests how the shell screen state turns a key press into actions on the web view, using the log
 * left by the doubles. The table test gives each key and modifier set the exact log it should
 * leave, and an empty log means keyPressed must return false. The other tests cover back's two
 * steps, where canGoBack is asked first and goBack follows only on a yes, and also show that key
 * repeats act like fresh presses.
 */
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::LogicalKey;
using testing::homeUrl;
using testing::ShellFixture;

// The modifiers are bit flags combined with |. The case names use PC key names: Ctrl is command,
// Alt is option and Super is control, the same mapping the Qt key translation test checks.
constexpr std::uint8_t kCommand = platform::Modifier::command;
constexpr std::uint8_t kShift = platform::Modifier::shift;
constexpr std::uint8_t kOption = platform::Modifier::option;
constexpr std::uint8_t kControl = platform::Modifier::control;

struct KeyCase {
  const char* name;
  LogicalKey key;
  std::uint8_t modifiers;
  std::vector<std::string> effects;  // empty: the key press is not taken
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kReload = {"web.reload"};
// Back first asks the web view whether it has history and only then goes back, so both entries
// show once hasHistory is true.
const std::vector<std::string> kBackWithHistory = {"web.canGoBack", "web.goBack"};
const std::vector<std::string> kHome = {"web.loadRequest " + homeUrl()};

class Shortcut : public ShellFixture, public ::testing::WithParamInterface<KeyCase> {};

// Each case is pressed twice, first as a fresh press and then as a repeat. The log is cleared
// before each press so that the effects belong to that press alone.
TEST_P(Shortcut, ActsOnExactlyItsModifiers) {
  setUpQuietly();
  web->hasHistory = true;
  const KeyCase& c = GetParam();
  for (const bool repeat : {false, true}) {
    log.clear();
    // The key counts as taken exactly when the case expects some effect.
    EXPECT_EQ(state->keyPressed({.key = c.key, .modifiers = c.modifiers, .repeat = repeat}), !c.effects.empty());
    EXPECT_EQ(log, c.effects);
  }
}

// Each acting case sits beside near misses with one modifier added or removed, such as "Ctrl Shift
// R" or "Ctrl Alt H". This shows that a shortcut needs its exact modifier set, and a superset or
// subset is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, Shortcut,
    ::testing::Values(
        // Acting.
        KeyCase{"Ctrl R", LogicalKey::keyR, kCommand, kReload}, KeyCase{"F5", LogicalKey::f5, 0, kReload},
        KeyCase{"Ctrl [", LogicalKey::bracketLeft, kCommand, kBackWithHistory},
        KeyCase{"Alt Left", LogicalKey::arrowLeft, kOption, kBackWithHistory},
        KeyCase{"Ctrl Shift H", LogicalKey::keyH, kCommand | kShift, kHome},
        // Doing nothing.
        KeyCase{"R", LogicalKey::keyR, 0, {}}, KeyCase{"Ctrl Shift R", LogicalKey::keyR, kCommand | kShift, {}},
        KeyCase{"Super R", LogicalKey::keyR, kControl, {}}, KeyCase{"Ctrl Super R", LogicalKey::keyR, kCommand | kControl, {}},
        KeyCase{"Ctrl Alt R", LogicalKey::keyR, kCommand | kOption, {}},
        KeyCase{"Ctrl F5", LogicalKey::f5, kCommand, {}}, KeyCase{"Shift F5", LogicalKey::f5, kShift, {}},
        KeyCase{"Alt F5", LogicalKey::f5, kOption, {}},
        KeyCase{"Ctrl H", LogicalKey::keyH, kCommand, {}}, KeyCase{"Ctrl Alt H", LogicalKey::keyH, kCommand | kOption, {}},
        KeyCase{"Ctrl Alt Shift H", LogicalKey::keyH, kCommand | kOption | kShift, {}},
        KeyCase{"Shift H", LogicalKey::keyH, kShift, {}}, KeyCase{"Super Shift H", LogicalKey::keyH, kControl | kShift, {}},
        KeyCase{"[", LogicalKey::bracketLeft, 0, {}}, KeyCase{"Ctrl Shift [", LogicalKey::bracketLeft, kCommand | kShift, {}},
        KeyCase{"Left", LogicalKey::arrowLeft, 0, {}}, KeyCase{"Ctrl Left", LogicalKey::arrowLeft, kCommand, {}},
        KeyCase{"Alt Shift Left", LogicalKey::arrowLeft, kOption | kShift, {}},
        KeyCase{"Ctrl Alt Left", LogicalKey::arrowLeft, kCommand | kOption, {}},
        KeyCase{"another key with Ctrl", LogicalKey::other, kCommand, {}}));

TEST_F(Shortcut, BackDoesNothingOnTheFirstPage) {
  setUpQuietly();
  web->hasHistory = false;
  // The key is still taken when there is no history: canGoBack is asked but goBack never follows.
  EXPECT_TRUE(state->keyPressed({.key = LogicalKey::bracketLeft, .modifiers = kCommand}));
  EXPECT_THAT(log, ElementsAre("web.canGoBack"));
}

TEST_F(Shortcut, BackWaitsForTheAnswer) {
  setUpQuietly();
  web->hasHistory = true;
  // Holds back the canGoBack answer until release(), so goBack must wait for it rather than run at
  // once.
  web->answerAtOnce = false;
  state->_back();
  EXPECT_THAT(log, ElementsAre("web.canGoBack"));
  web->release();
  EXPECT_THAT(log, ElementsAre("web.canGoBack", "web.goBack"));
}

TEST_F(Shortcut, BackEndsWithTheFailureWhenTheWebViewCannotSay) {
  setUpQuietly();
  web->hasHistory = true;
  // When canGoBack fails, the failure text reaches the host as uncaught and goBack is never
  // called.
  web->failCanGoBack = platform::Failure{"gone"};
  state->_back();
  EXPECT_THAT(log, ElementsAre("web.canGoBack", "host.uncaught gone"));
}

TEST_F(Shortcut, KeyRepeatsActAgainEachTime) {
  setUpQuietly();
  // The first press has repeat false and the next two have repeat true. The test expects three
  // reloads and nothing uncaught.
  for (int i = 0; i < 3; ++i) state->keyPressed({.key = LogicalKey::keyR, .modifiers = kCommand, .repeat = i > 0});
  EXPECT_THAT(log, ElementsAre("web.reload", "web.reload", "web.reload"));
  EXPECT_THAT(host.uncaught, IsEmpty());
}

}  // namespace
}  // namespace vivi::app
