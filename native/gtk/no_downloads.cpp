#include "native/gtk/no_downloads.h"

namespace vivi::gtk {
namespace {

// A question the engine sent before it heard of the cancel: no destination,
// and the download is cancelled again.
gboolean onDecideDestination(WebKitDownload* download, gchar* /*suggestedFilename*/, gpointer /*userData*/) {
  webkit_download_cancel(download);
  return TRUE;
}

void onDownloadStarted(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer /*userData*/) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), nullptr);
  webkit_download_cancel(download);
}

}  // namespace

void refuseDownloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
}

}  // namespace vivi::gtk
