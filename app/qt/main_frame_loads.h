#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace vivi::app::qt {

// The history entry a view shows: any commit of a document changes it (a
// reload too, through its time of visit), and so does a page's own change of
// its address.
struct ShownEntry {
  int index = -1;
  int count = 0;
  QUrl url;
  QDateTime lastVisited;

  bool operator==(const ShownEntry&) const = default;
};

// How the engine ended its loading, as it reports it.
struct EngineLoadEnd {
  enum class Kind { succeeded, stopped, httpError, failed };
  Kind kind = Kind::succeeded;
  int errorCode = 0;
  QString description;
};

// Turns what the engine reports of its main frame into reports of single
// loads: each load the view lets go ahead reports its start, its progress
// from 0 to 100, and then its finish or its error, once; a navigation the view
// refused reports nothing.
//
// Qt WebEngine 6.4 reports loading, not loads: one start, rising progress and
// one end from the moment its main frame begins loading until nothing loads
// any more, whatever navigations begin, replace each other or are refused in
// between. A load that begins while another is still going gets no start of
// its own; a refused navigation that the view itself began (to a page of the
// same site) sends a progress of 100 while the page shown loads on, and one
// that the page began stops the page's own loading, which then ends. So a load
// begins where the view lets a main-frame navigation go ahead, the engine's
// reports belong to the newest load, and its progress after a refusal is
// not the load's.
//
// It also gives up on a load whose server stays silent: when nothing of the
// load has been heard for a while (LoadWatchdog), a load whose document has
// not arrived is stopped and reported as timed out. A load that sends a body
// (a form) is never given up on: the engine does not tell whether its body is
// still being sent.
class MainFrameLoads {
 public:
  // The error a load that timed out reports (as URL loading systems number it).
  static constexpr int kTimedOut = -1001;

  enum class Navigation { other, formSubmission, redirect };

  // What the loads need of their view, and where they report.
  class Client {
   public:
    virtual ~Client() = default;
    virtual ShownEntry shownEntry() const = 0;
    // Marks the document shown now as the one shown when load began.
    virtual void markDocument(int load) = 0;
    // Answers, possibly later, through documentChecked whether the document
    // marked for load is still shown.
    virtual void checkDocument(int load) = 0;
    virtual void restartSilence() = 0;
    virtual void stopSilence() = 0;
    virtual void stopLoading() = 0;

    virtual void loadStarted(const QUrl& url) = 0;
    virtual void loadProgressed(int progress) = 0;
    virtual void loadFinished(const QUrl& url) = 0;
    virtual void loadFailed(const QUrl& url, int errorCode, const QString& description) = 0;
  };

  explicit MainFrameLoads(Client& client) : client_(client) {}

  // The view's answer to a main-frame navigation request.
  void decided(const QUrl& url, Navigation navigation, bool accepted);
  // The engine sent the main frame's request; hasBody for a method other than GET and HEAD.
  void requestSent(bool hasBody);
  void engineStarted(const QUrl& url);
  void engineProgressed(int progress);
  void engineEnded(const EngineLoadEnd& end);
  // Nothing was heard of the load for the time-out.
  void silenceLasted();
  void documentChecked(int load, bool stillShown);

  // The address of the last load given up on before its document arrived, if
  // no load began since: nothing of it shows, so reloading means loading it again.
  const std::optional<QUrl>& unanswered() const { return unanswered_; }

 private:
  struct Load {
    int id = 0;
    QUrl url;
    ShownEntry shownAtStart;
    bool hasBody = false;
    // A navigation was refused while it loaded: the engine's progress from then on is the refusal's.
    bool refusalSeen = false;
    int progress = -1;  // the last progress reported
  };

  void begin(const QUrl& url, bool hasBody);
  void report(int progress);

  Client& client_;
  std::optional<Load> current_;
  int lastId_ = 0;
  // A main-frame navigation refused while no load went on: the engine reports it as loading of its own.
  std::optional<QUrl> refusedAlone_;
  std::optional<QUrl> unanswered_;
};

}  // namespace vivi::app::qt
