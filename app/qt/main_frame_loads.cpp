#include "app/qt/main_frame_loads.h"

#include <utility>

namespace vivi::app::qt {

void MainFrameLoads::decided(const QUrl& url, Navigation navigation, bool accepted) {
  if (!accepted) {
    if (current_) {
      current_->refusalSeen = true;
    } else {
      refusedAlone_ = url;
    }
    return;
  }
  // A redirect before the load's document arrived is its server's answer: the
  // same load goes on. One after it comes from the document: a load of its own.
  if (navigation == Navigation::redirect && current_ && client_.shownEntry() == current_->shownAtStart) {
    current_->url = url;
    client_.restartSilence();
    return;
  }
  begin(url, navigation == Navigation::formSubmission);
}

void MainFrameLoads::requestSent(bool hasBody) {
  if (!current_) return;
  current_->hasBody = hasBody;
  client_.restartSilence();
}

void MainFrameLoads::engineStarted(const QUrl& url) {
  if (current_ || refusedAlone_ == url) return;
  // A load the view was not asked about (none is known): reported all the same.
  begin(url, false);
}

void MainFrameLoads::engineProgressed(int progress) {
  if (!current_ || current_->refusalSeen) return;
  client_.restartSilence();
  report(progress);
}

// The engine's end of loading ends the newest load, whichever navigation the
// engine names (a refused one that stopped the page's loading, for one).
void MainFrameLoads::engineEnded(const EngineLoadEnd& end) {
  refusedAlone_.reset();
  if (!current_) return;
  client_.stopSilence();
  report(100);
  const QUrl url = std::exchange(current_, std::nullopt)->url;
  if (end.kind == EngineLoadEnd::Kind::failed) {
    client_.loadFailed(url, end.errorCode, end.description);
  } else {
    client_.loadFinished(url);
  }
}

void MainFrameLoads::silenceLasted() {
  if (current_ && !current_->hasBody) client_.checkDocument(current_->id);
}

// The load's document has arrived when another document shows (the one marked
// at its start is gone) in another history entry: a page that changes its own
// address leaves its document, and an engine that could not mark it leaves the
// entry.
void MainFrameLoads::documentChecked(int load, bool stillShown) {
  if (!current_ || current_->id != load || current_->hasBody) return;
  if (!stillShown && client_.shownEntry() != current_->shownAtStart) return;
  Load given = *std::exchange(current_, std::nullopt);
  unanswered_ = given.url;
  client_.stopLoading();
  if (given.progress < 100) client_.loadProgressed(100);
  client_.loadFailed(given.url, kTimedOut, QStringLiteral("The request timed out."));
}

void MainFrameLoads::begin(const QUrl& url, bool hasBody) {
  current_ = Load{.id = ++lastId_, .url = url, .shownAtStart = client_.shownEntry(), .hasBody = hasBody};
  unanswered_.reset();
  refusedAlone_.reset();
  client_.markDocument(current_->id);
  client_.restartSilence();
  client_.loadStarted(url);
  report(0);
}

void MainFrameLoads::report(int progress) {
  if (!current_ || progress <= current_->progress) return;
  current_->progress = progress;
  client_.loadProgressed(progress);
}

}  // namespace vivi::app::qt
