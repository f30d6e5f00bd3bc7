// The desktop session's end: the session manager's save request (Qt's commit-data request) asks
// the program's query, and a refusal cancels the log-out.
#include "windows/Session.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <utility>

#include "windows/Layer_p.h"

namespace {

TEndSessionQuery& InstalledQuery() {
  static TEndSessionQuery query;
  return query;
}

// Once, when the Qt application is there: the request goes to the query. A refusal cancels the
// log-out; the interaction is not released first, since the cancel travels with its end.
void ListenToTheSessionManager() {
  static bool listening = false;
  if (listening || !qGuiApp) return;
  listening = true;
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp, [](QSessionManager& Manager) {
    if (!QueryEndSession(Manager.allowsInteraction())) Manager.cancel();
  });
}

}  // namespace

TEndSessionQuery SetEndSessionQuery(TEndSessionQuery Query) {
  ListenToTheSessionManager();
  return std::exchange(InstalledQuery(), std::move(Query));
}

bool QueryEndSession(bool Interaction) {
  const TEndSessionQuery query = InstalledQuery();  // a copy: the query may install another
  if (!Interaction || !query) return true;
  bool mayEnd = false;
  RunGuarded([&] { mayEnd = query(); });
  return mayEnd;
}
