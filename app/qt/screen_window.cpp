/*
 * Hosts one screen state in a top-level widget. The constructor builds the home screen's state and
 * draws it. Each setState runs the change, then redraws from a fresh build. Drawing puts the
 * controller's web view at the bottom, with the loading bar and failure overlay above it. An
 * application-wide event filter sends key presses in this window to the state first.
 */
#include "app/qt/screen_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageLogger>

#include "app/qt/key_translation.h"
#include "app/qt/qt_web_view_controller.h"

namespace vivi::app::qt {
namespace {

constexpr QSize kStartSize(1280, 800);

// Only a QtWebViewController has a widget to show; any other controller, or none, gives nullptr
// and so no page.
QWidget* viewOf(platform::WebViewController* controller) {
  auto* qtController = dynamic_cast<QtWebViewController*>(controller);
  return qtController != nullptr ? qtController->view() : nullptr;
}

}  // namespace

ScreenWindow::ScreenWindow(const QString& title, const platform::ScreenFactory& home, platform::Plugins& plugins)
    : loadingBar_(new LoadingBar(this)),
      failureOverlay_(new FailureOverlay(this, [this] { state_->retryPressed(); })) {
  setWindowTitle(title);
  setAutoFillBackground(true);
  resize(kStartSize);
  state_ = home(*this, plugins);
  shown_ = true;
  state_->initState();
  draw(state_->build());
  // The filter is installed on the whole application, so key presses reach eventFilter whichever
  // child widget has focus, the web view included.
  qApp->installEventFilter(this);
}

ScreenWindow::~ScreenWindow() {
  qApp->removeEventFilter(this);
  shown_ = false;
  state_.reset();
}

bool ScreenWindow::isShown() const { return shown_; }

void ScreenWindow::setState(const std::function<void()>& change) {
  change();
  draw(state_->build());
}

void ScreenWindow::reportUncaughtError(const platform::Failure& failure) {
  qWarning("Vivi World: %s", failure.message.c_str());
}

void ScreenWindow::draw(const platform::ScreenLayers& layers) {
  QWidget* page = viewOf(layers.page);
  // The widget is swapped only when the page changed. The old page is hidden, not deleted, because
  // its controller owns it.
  if (page != page_) {
    if (page_) page_->hide();
    page_ = page;
    if (page_) {
      page_->setParent(this);
      page_->setGeometry(rect());
      // lower keeps the page under the bar and overlay, which are siblings created earlier.
      page_->lower();
      page_->show();
    }
  }
  // Only what changed is touched: the page below redraws for nothing else.
  // The bar's filled part is a window over this one, above all it paints:
  // the overlay covers the bar by taking it away.
  loadingBar_->setFraction(layers.failureOverlay ? std::nullopt : layers.loadingBar);
  if (failureOverlay_->isVisibleTo(this) != layers.failureOverlay) {
    failureOverlay_->setVisible(layers.failureOverlay);
  }
}

void ScreenWindow::placeLayers() {
  if (page_) page_->setGeometry(rect());
  loadingBar_->setGeometry(0, 0, width(), LoadingBar::kHeight);
  failureOverlay_->setGeometry(rect());
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayers();
}

// The page takes the keyboard focus when the window is first shown.
void ScreenWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focused_ || !page_) return;
  focused_ = true;
  page_->setFocus();
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning false passes every other event, and any key the state leaves unhandled, on to its
  // target.
  if (event->type() != QEvent::KeyPress || !state_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only widgets inside this window count, so key presses in dialogs or other top-level windows
  // pass untouched.
  if (widget == nullptr || widget->window() != this) return false;
  if (!state_->keyPressed(keyPressOf(*static_cast<QKeyEvent*>(event)))) return false;
  event->accept();
  return true;
}

}  // namespace vivi::app::qt
