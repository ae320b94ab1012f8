// Qt WebEngine on its own, as a baseline for the app's start-up time and
// memory: one window holding one web view that loads the address it is
// given, nothing else, at the app's window size. Like the app, and like any
// browser, it keeps its site data on disk (Qt's default profile keeps none).

#include <QApplication>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ADDRESS\n", argv[0]);
    return 2;
  }
  QWebEngineProfile profile(QStringLiteral("bare"));
  QWebEngineView view;
  QWebEnginePage page(&profile);
  view.setPage(&page);
  view.resize(1280, 800);
  view.load(QUrl(QString::fromLocal8Bit(argv[1])));
  view.show();
  return application.exec();
}
