// The host of the App library: opens it, looks up its entry point and hands
// over the command line.
#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr const char* kLibrary = "libApp.so";
constexpr const char* kEntryPoint = "vivi_app_main";

using EntryPoint = int (*)(int, char**);

}  // namespace

int main(int argc, char** argv) {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "vivi-world-app: cannot open %s: %s\n", kLibrary, dlerror());
    return 1;
  }
  auto entryPoint = reinterpret_cast<EntryPoint>(dlsym(library, kEntryPoint));
  if (entryPoint == nullptr) {
    std::fprintf(stderr, "vivi-world-app: %s has no %s: %s\n", kLibrary, kEntryPoint, dlerror());
    return 1;
  }
  return entryPoint(argc, argv);
}
