// A web-process extension that loads and watches nothing: it stands in for the
// main-frame guard where the backend's own wiring is under test.

#include <webkit2/webkit-web-extension.h>

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* /*extension*/) {}
