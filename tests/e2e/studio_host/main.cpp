// Shows the studio page on its own, as nothing in the app does, for the
// end-to-end tests: the address given on the command line, in the app's
// window, toolkit and web views, with the app's texts in the language of the
// process's locale.
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

#include "app/features/create/qt/qt_screen_context.h"
#include "app/features/create/studio_page.h"
#include "app/l10n/qt/qt_translation_tables.h"
#include "app/platform/toolkit.h"
#include "app/qt/qt_toolkit.h"

namespace {

class StudioApp : public vivi::app::platform::AppElement {
 public:
  explicit StudioApp(std::string url) : page_(std::move(url)) {}

  vivi::app::platform::AppShell build() const override {
    return vivi::app::platform::AppShell{
        .title = "Vivi World",
        .theme = {.brightness = vivi::app::platform::Brightness::dark, .scaffoldBackgroundColor = 0x0B0F18},
        .debugShowCheckedModeBanner = false,
        .home = [this](vivi::app::platform::ScreenHost& host, vivi::app::platform::Plugins& plugins)
            -> std::unique_ptr<vivi::app::platform::ScreenState> {
          // The toolkit's screen host is the window the page is shown in.
          context_ = std::make_unique<vivi::app::qt::QtScreenContext>(dynamic_cast<QWidget*>(&host), tables_);
          return page_.createState(host, plugins, *context_);
        },
    };
  }

 private:
  const vivi::app::StudioPage page_;
  const vivi::app::qt::QtTranslationTables tables_;
  mutable std::unique_ptr<vivi::app::qt::QtScreenContext> context_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ADDRESS\n", argv[0]);
    return 2;
  }
  const StudioApp app(argv[1]);
  vivi::app::qt::QtToolkit toolkit(argc, argv);
  toolkit.ensureInitialized();
  return toolkit.runApp(app);
}
