#!/usr/bin/env python3
"""Development server for the game's outside services, on 127.0.0.1 only.

  GET  /config       the remote configuration document (re-read from --config on every request,
                     so an edit shows at the game's next start)
  POST /analytics    an analytics batch {"events": [...]}: each event not seen before (by launch
                     and sequence number) is printed and appended to --events
  GET  /privacy      a privacy page, GET /more-apps a catalogue page: the links the sample
                     configuration gives the main menu

  --fail N makes the next N analytics uploads fail (500), to watch the game retry them;
  --delay S answers /config after S seconds, to watch the start-up wait (or time out).
"""
import argparse
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))

PAGES = {
    "/privacy": ("Privacy policy (development)",
                 "Knockout Arena keeps your progress on this device. Analytics events "
                 "(play started, level chosen, level reached) go to the development server."),
    "/more-apps": ("More games (development)",
                   "This page stands in for the maker's catalogue while you develop."),
}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--config", default=os.path.join(HERE, "config.json"), help="configuration document to serve")
    parser.add_argument("--events", default="analytics-received.jsonl", help="file the accepted events go to")
    parser.add_argument("--fail", type=int, default=0, help="answer the next N analytics uploads with 500")
    parser.add_argument("--delay", type=float, default=0.0, help="seconds before /config answers")
    return parser.parse_args()


class State:
    def __init__(self, options):
        self.options = options
        self.lock = threading.Lock()
        self.failures_left = options.fail
        self.seen = set()
        if os.path.exists(options.events):
            with open(options.events) as f:
                for line in f:
                    try:
                        event = json.loads(line)
                        self.seen.add((event.get("launch"), event.get("seq")))
                    except ValueError:
                        pass


def make_handler(state):
    class Handler(BaseHTTPRequestHandler):
        def log_message(self, fmt, *args):
            sys.stderr.write("%s %s\n" % (time.strftime("%H:%M:%S"), fmt % args))

        def answer(self, status, body, content_type="application/json"):
            data = body.encode() if isinstance(body, str) else body
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_GET(self):
            if self.path == "/config":
                if state.options.delay > 0:
                    time.sleep(state.options.delay)
                try:
                    with open(state.options.config, "rb") as f:
                        document = f.read()
                except OSError as error:
                    sys.stderr.write("error: %s\n" % error)
                    return self.answer(500, '{"error": "no configuration document"}')
                try:
                    json.loads(document)
                except ValueError as error:
                    # Served anyway: how the game takes a broken document is worth seeing too.
                    sys.stderr.write("warning: %s is not valid JSON: %s\n" % (state.options.config, error))
                return self.answer(200, document)
            if self.path in PAGES:
                title, text = PAGES[self.path]
                page = "<!doctype html><title>%s</title><h1>%s</h1><p>%s</p>" % (title, title, text)
                return self.answer(200, page, "text/html; charset=utf-8")
            self.answer(404, '{"error": "not found"}')

        def do_POST(self):
            if self.path != "/analytics":
                return self.answer(404, '{"error": "not found"}')
            length = int(self.headers.get("Content-Length", "0"))
            if length > 4 << 20:
                return self.answer(413, '{"error": "batch too large"}')
            try:
                events = json.loads(self.rfile.read(length))["events"]
            except (ValueError, KeyError, TypeError):
                return self.answer(400, '{"error": "expected {\\"events\\": [...]}"}')
            with state.lock:
                if state.failures_left > 0:
                    state.failures_left -= 1
                    print("analytics: failing this upload of %d events (%d more to fail)"
                          % (len(events), state.failures_left), flush=True)
                    return self.answer(500, '{"error": "failing on purpose"}')
                fresh = 0
                with open(state.options.events, "a") as out:
                    for event in events:
                        key = (event.get("launch"), event.get("seq"))
                        if key in state.seen:
                            continue
                        state.seen.add(key)
                        fresh += 1
                        out.write(json.dumps(event) + "\n")
                        print("analytics: %s %s = %s  (launch %s, #%s, %s)" % (
                            event.get("event"), event.get("parameter"), event.get("value"),
                            event.get("launch"), event.get("seq"), event.get("time")), flush=True)
            self.answer(200, json.dumps({"accepted": len(events), "new": fresh}))

    return Handler


def main():
    options = parse_arguments()
    server = ThreadingHTTPServer(("127.0.0.1", options.port), make_handler(State(options)))
    server.daemon_threads = True
    print("serving http://127.0.0.1:%d/config from %s; analytics to %s"
          % (options.port, options.config, options.events), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
