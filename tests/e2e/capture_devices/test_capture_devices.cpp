// A GStreamer plugin for the end-to-end tests: a device provider that offers
// one camera (a test picture) and one microphone (a test tone), so the engine
// finds capture devices on a machine that has none. The harness puts it on
// GST_PLUGIN_PATH of the shell it starts; the shell itself knows nothing of it.
// Each capture that starts adds a line ("camera" or "microphone") to the file
// VIVI_TEST_CAPTURE_LOG names, when it names one.

// GST_PLUGIN_DEFINE names the package a plugin belongs to.
#define PACKAGE "vivi-world"

#include <gst/gst.h>

#include <cstdio>

namespace {

// These structs add nothing to their GStreamer parents; the types exist so that their class init
// functions can fill in the virtual methods.
struct TestDevice {
  GstDevice parent;
};

struct TestDeviceClass {
  GstDeviceClass parent;
};

struct TestDeviceProvider {
  GstDeviceProvider parent;
};

struct TestDeviceProviderClass {
  GstDeviceProviderClass parent;
};

// Declared ahead because makeDevice needs the device type before the registration functions below.
GType testDeviceType();
GType testDeviceProviderType();

void logCapture(bool camera) {
  const char* path = g_getenv("VIVI_TEST_CAPTURE_LOG");
  // An unset or empty variable turns logging off.
  if (path == nullptr || *path == '\0') return;
  // Append mode keeps the lines of earlier captures, and closing the file each time leaves every
  // line written.
  if (FILE* log = std::fopen(path, "a")) {
    std::fputs(camera ? "camera\n" : "microphone\n", log);
    std::fclose(log);
  }
}

// A capture is logged before its element is made, so it is logged even when
// gst_element_factory_make returns null.
GstElement* createElement(GstDevice* device, const gchar* name) {
  gchar* kind = gst_device_get_device_class(device);
  // Any class other than exactly "Video/Source" counts as the microphone.
  const bool camera = g_str_equal(kind, "Video/Source");
  g_free(kind);
  logCapture(camera);
  GstElement* element = gst_element_factory_make(camera ? "videotestsrc" : "audiotestsrc", name);
  // is-live makes the test source produce data at the pace of a real capture; it is set only on a
  // created element.
  if (element != nullptr) g_object_set(element, "is-live", TRUE, nullptr);
  return element;
}

// Only create_element is overridden; the rest of the device behaviour is GStreamer's own.
void testDeviceClassInit(gpointer klass, gpointer) { GST_DEVICE_CLASS(klass)->create_element = createElement; }

GstDevice* makeDevice(const char* name, const char* kind, const char* caps) {
  GstCaps* deviceCaps = gst_caps_from_string(caps);
  // is-default marks each device as the default of its class.
  GstStructure* properties = gst_structure_new("properties", "is-default", G_TYPE_BOOLEAN, TRUE, nullptr);
  auto* device = GST_DEVICE(g_object_new(testDeviceType(), "display-name", name, "device-class", kind, "caps",
                                         deviceCaps, "properties", properties, nullptr));
  gst_caps_unref(deviceCaps);
  gst_structure_free(properties);
  return device;
}

// Each call makes a fresh camera and microphone, whether a monitor probes directly or start runs
// it.
GList* probe(GstDeviceProvider*) {
  GList* devices = nullptr;
  devices = g_list_append(devices, makeDevice("Test Camera", "Video/Source",
                                              "video/x-raw, format=(string)I420, width=(int)640, height=(int)480, "
                                              "framerate=(fraction)30/1"));
  devices = g_list_append(devices, makeDevice("Test Microphone", "Audio/Source",
                                              "audio/x-raw, format=(string)S16LE, layout=(string)interleaved, "
                                              "rate=(int)48000, channels=(int)1"));
  return devices;
}

// Announces each probed device to the provider at once, since the devices never change.
gboolean start(GstDeviceProvider* provider) {
  GList* devices = probe(provider);
  for (GList* item = devices; item != nullptr; item = item->next) {
    gst_device_provider_device_add(provider, GST_DEVICE(item->data));
  }
  // g_list_free frees only the list cells; the devices were handed to the provider.
  g_list_free(devices);
  return TRUE;
}

// Nothing to stop: no device is watched for changes.
void stop(GstDeviceProvider*) {}

void testDeviceProviderClassInit(gpointer klass, gpointer) {
  auto* providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
  providerClass->probe = probe;
  providerClass->start = start;
  providerClass->stop = stop;
  gst_device_provider_class_set_static_metadata(providerClass, "Vivi test capture devices", "Source/Audio/Video",
                                                "One test camera and one test microphone", "Vivi World");
}

// The function-local static registers the type once, on its first call, and C++ makes that first
// initialisation thread-safe.
GType testDeviceType() {
  static GType type = g_type_register_static_simple(GST_TYPE_DEVICE, "ViviTestCaptureDevice",
                                                    sizeof(TestDeviceClass), testDeviceClassInit,
                                                    sizeof(TestDevice), nullptr, GTypeFlags(0));
  return type;
}

GType testDeviceProviderType() {
  static GType type = g_type_register_static_simple(GST_TYPE_DEVICE_PROVIDER, "ViviTestCaptureDeviceProvider",
                                                    sizeof(TestDeviceProviderClass), testDeviceProviderClassInit,
                                                    sizeof(TestDeviceProvider), nullptr, GTypeFlags(0));
  return type;
}

gboolean pluginInit(GstPlugin* plugin) {
  // Registered under the name vivitestcapture at primary rank.
  return gst_device_provider_register(plugin, "vivitestcapture", GST_RANK_PRIMARY, testDeviceProviderType());
}

}  // namespace

// Exports the descriptor GStreamer reads when it loads the plugin from GST_PLUGIN_PATH.
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, vivitestcapture, "Test capture devices", pluginInit, "1.0",
                  "unknown", "vivi-world", "https://viviworld.example/")
