/*
 * Posts a block to the default main context as an idle source. The block is copied to the heap,
 * run once, and then deleted by release when the source is destroyed.
 */
#include "native/gtk/gtk_main_queue.h"

#include <glib.h>

namespace vivi::gtk {
namespace {

gboolean run(gpointer block) {
  (*static_cast<std::function<void()>*>(block))();
  return G_SOURCE_REMOVE;
}

void release(gpointer block) { delete static_cast<std::function<void()>*>(block); }

}  // namespace

void MainQueue::async(std::function<void()> block) {
  g_idle_add_full(G_PRIORITY_DEFAULT, run, new std::function<void()>(std::move(block)), release);
}

}  // namespace vivi::gtk
