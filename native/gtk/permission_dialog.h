#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "native/platform/media_capture.h"

namespace vivi::gtk {

// The platform's own question for a page's camera and microphone, which the
// engine does not ask by itself: a sheet on the window naming the page's host
// and what it wants, with "Allow" and "Deny". Closing it denies. Without a
// window to ask on, it denies at once.
void askForMediaCapture(GtkWindow* window, const std::string& host, platform::MediaCaptureType type,
                        std::function<void(bool allowed)> answer);

// The window's question for that host and kind of device.
std::string mediaCaptureQuestion(const std::string& host, platform::MediaCaptureType type);

}  // namespace vivi::gtk
