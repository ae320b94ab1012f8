/*
 * Keeps one queue of dialogs for each window, stored on the window under kQueueKey. beginSheet
 * ties each sheet to the engine question asked at that moment and appends it. The queue shows one
 * dialog at a time. A sheet ends by its response, by the dialog's own destruction or by the
 * window's; its handler is then called and the next sheet shows. endSheetsOf goes through every
 * toplevel window's queue to end the sheets tied to one question. ending_ holds back sheets that a
 * handler begins, so they wait their turn.
 */
#include "native/gtk/sheet_queue.h"

#include <deque>
#include <utility>
#include <vector>

#include "native/gtk/engine_question.h"
#include "native/gtk/gobject_ref.h"

namespace vivi::gtk {
namespace {

constexpr const char* kQueueKey = "vivi-sheet-queue";

struct Sheet {
  ObjectRef<GtkDialog> dialog;
  std::function<void(int)> ended;
  std::shared_ptr<void> owner;
  // The engine's question the sheet was begun for, if any.
  std::weak_ptr<const EngineQuestion> question;

  // An expired or absent question locks to null, which never equals the address of a live
  // question, so such a sheet matches nothing.
  bool isFor(const EngineQuestion& asked) const { return question.lock().get() == &asked; }
};

class SheetQueue {
 public:
  explicit SheetQueue(GtkWindow* window) : window_(window) {
    g_signal_connect(window, "destroy", G_CALLBACK(onWindowDestroy), this);
  }

  void add(Sheet sheet) {
    waiting_.push_back(std::move(sheet));
    // While an ending sheet's handler runs, showing_ is already empty. ending_ keeps a sheet added
    // then from jumping ahead; endShowing shows it afterwards.
    if (!showing_ && !ending_) showNext();
  }

  // Ends the sheets of a question that no longer applies: the waiting ones
  // are dropped, the one on show closes; each ends with GTK_RESPONSE_NONE.
  void endSheetsOf(const EngineQuestion& question) {
    // Matching sheets leave waiting_ before any handler runs, since a handler may begin new sheets
    // and change the deque being walked.
    std::vector<Sheet> dropped;
    for (auto sheet = waiting_.begin(); sheet != waiting_.end();) {
      if (sheet->isFor(question)) {
        dropped.push_back(std::move(*sheet));
        sheet = waiting_.erase(sheet);
      } else {
        ++sheet;
      }
    }
    for (Sheet& sheet : dropped) {
      sheet.ended(GTK_RESPONSE_NONE);
      gtk_widget_destroy(GTK_WIDGET(sheet.dialog.get()));
    }
    if (showing_ && showing_->isFor(question)) endShowing(GTK_RESPONSE_NONE);
  }

 private:
  void showNext() {
    // Once the window is destroyed nothing more is shown, so no dialog is put over a window that
    // is going away.
    if (showing_ || waiting_.empty() || windowGone_) return;
    showing_ = std::make_unique<Sheet>(std::move(waiting_.front()));
    waiting_.pop_front();
    GtkWindow* dialog = GTK_WINDOW(showing_->dialog.get());
    gtk_window_set_transient_for(dialog, window_);
    gtk_window_set_modal(dialog, TRUE);
    gtk_window_set_destroy_with_parent(dialog, TRUE);
    gtk_window_set_position(dialog, GTK_WIN_POS_CENTER_ON_PARENT);
    g_signal_connect(dialog, "response", G_CALLBACK(onResponse), this);
    g_signal_connect(dialog, "destroy", G_CALLBACK(onDialogDestroy), this);
    gtk_window_present(dialog);
  }

  // Ends the sheet on show with the response, then shows the next.
  void endShowing(int response) {
    if (!showing_) return;
    // The sheet leaves showing_ first, so a second end (a nested call, or the destroy that follows
    // a response) finds nothing and returns.
    const std::unique_ptr<Sheet> sheet = std::move(showing_);
    GtkWidget* dialog = GTK_WIDGET(sheet->dialog.get());
    // Disconnecting here keeps the dialog's destroy below from ending the sheet again. Example: a
    // click on OK calls ended(OK), the dialog is destroyed silently, then the next sheet shows.
    g_signal_handlers_disconnect_by_data(dialog, this);
    // Whatever the answer starts may begin further sheets: they wait.
    ending_ = true;
    sheet->ended(response);
    ending_ = false;
    gtk_widget_destroy(dialog);
    showNext();
  }

  static void onResponse(GtkDialog*, int response, gpointer self) {
    static_cast<SheetQueue*>(self)->endShowing(response);
  }

  static void onDialogDestroy(GtkWidget*, gpointer self) {
    static_cast<SheetQueue*>(self)->endShowing(GTK_RESPONSE_NONE);
  }

  static void onWindowDestroy(GtkWidget* window, gpointer data) {
    auto* self = static_cast<SheetQueue*>(data);
    self->windowGone_ = true;
    self->endShowing(GTK_RESPONSE_NONE);
    // Each sheet is popped before its handler runs. Sheets that a handler adds land here too and
    // are ended, as none can show any more.
    while (!self->waiting_.empty()) {
      Sheet sheet = std::move(self->waiting_.front());
      self->waiting_.pop_front();
      sheet.ended(GTK_RESPONSE_NONE);
      gtk_widget_destroy(GTK_WIDGET(sheet.dialog.get()));
    }
    g_signal_handlers_disconnect_by_data(window, self);
  }

  GtkWindow* window_;
  std::unique_ptr<Sheet> showing_;
  std::deque<Sheet> waiting_;
  bool ending_ = false;
  bool windowGone_ = false;
};

void deleteQueue(gpointer queue) { delete static_cast<SheetQueue*>(queue); }

// Made on first use; the window calls deleteQueue when it drops its data.
SheetQueue& queueOf(GtkWindow* window) {
  if (auto* queue = static_cast<SheetQueue*>(g_object_get_data(G_OBJECT(window), kQueueKey))) return *queue;
  auto* queue = new SheetQueue(window);
  g_object_set_data_full(G_OBJECT(window), kQueueKey, queue, deleteQueue);
  return *queue;
}

}  // namespace

void beginSheet(GtkWindow* window, GtkDialog* dialog, std::function<void(int response)> ended,
                std::shared_ptr<void> owner) {
  // EngineQuestion::asked() is the question being answered right now, if any. A weak_ptr does not
  // keep that question alive.
  Sheet sheet{ObjectRef<GtkDialog>::retain(dialog), std::move(ended), std::move(owner), EngineQuestion::asked()};
  // Without a window the sheet ends at once with no response, so it still ends exactly once.
  if (window == nullptr) {
    sheet.ended(GTK_RESPONSE_NONE);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    return;
  }
  queueOf(window).add(std::move(sheet));
}

void endSheetsOf(const EngineQuestion& question) {
  // Ending a sheet may close windows: every window is held while the queues
  // are gone through.
  std::vector<ObjectRef<GtkWindow>> windows;
  // The windows in this list are not referenced by it, so each is retained before any handler can
  // close one.
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    windows.push_back(ObjectRef<GtkWindow>::retain(GTK_WINDOW(item->data)));
  }
  g_list_free(toplevels);
  for (const auto& window : windows) {
    if (auto* queue = static_cast<SheetQueue*>(g_object_get_data(G_OBJECT(window.get()), kQueueKey))) {
      queue->endSheetsOf(question);
    }
  }
}

}  // namespace vivi::gtk
