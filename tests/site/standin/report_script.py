"""The script every stand-in page runs first: it reports what the document saw of the shell's bridge.

It sends two reports to /__report on the document's own origin: "start", made while it is the
document's first script, and "show", made at pageshow (after load, and again when the page comes
back from the back-forward cache). A report says whether window.RovoRovivuz was already defined
when the first script ran, whether it is frozen, its members, and how many "rovorovivuz" events
the document received after its first script started.
"""

REPORT_SCRIPT = r"""
(function () {
  var atFirstScript = window.RovoRovivuz;
  var events = 0;
  window.addEventListener('rovorovivuz', function () { events += 1; });
  function send(phase, extra) {
    var bridge = window.RovoRovivuz;
    var navigation = performance.getEntriesByType ? performance.getEntriesByType('navigation')[0] : null;
    var data = {
      phase: phase,
      url: location.href,
      top: window.top === window,
      title: document.title,
      definedAtFirstScript: typeof atFirstScript !== 'undefined',
      sameObject: bridge === atFirstScript,
      frozen: bridge ? Object.isFrozen(bridge) : null,
      keys: bridge ? Object.keys(bridge) : null,
      platform: bridge ? bridge.platform : null,
      version: bridge ? bridge.version : null,
      eventsAfterFirstScript: events,
      navigationType: navigation ? navigation.type : null
    };
    for (var key in extra) { data[key] = extra[key]; }
    var body = JSON.stringify(data);
    if (!(navigator.sendBeacon && navigator.sendBeacon('/__report', body))) {
      fetch('/__report', {method: 'POST', body: body, keepalive: true}).catch(function () {});
    }
  }
  send('start', {});
  window.addEventListener('pageshow', function (event) {
    setTimeout(function () { send('show', {persisted: event.persisted}); }, 0);
  });
})();
"""


def report_tag() -> str:
    return f"<script>{REPORT_SCRIPT}</script>"
