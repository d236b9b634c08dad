#!/usr/bin/env python3
"""Loopback HTTPS (or, with --plain, HTTP) server for the tests: a tiny order service, the update file and pictures."""
import argparse
import json
import os
import ssl
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

TOKEN = "tok-123"
EMAIL = "dr@example.com"
PASSWORD = "p&ss=+word ż"


def model_bytes(size):
    return bytes((i * 7 + 3) % 256 for i in range(size))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, text):
        with open(os.path.join(self.server.record_dir, "requests.log"), "a", encoding="utf-8") as f:
            f.write(text + "\n")

    def send(self, code, body, content_type="application/json", length=None):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        self.wfile.write(body)

    def send_json(self, code, value):
        self.send(code, json.dumps(value).encode("utf-8"))

    def fixture(self, name):
        """Bytes of a fixture file the test put in the files folder, or None."""
        full = os.path.join(self.server.files_dir, name)
        if not os.path.isfile(full):
            return None
        with open(full, "rb") as f:
            return f.read()

    def authorised(self):
        return self.headers.get("Authorization") == "Bearer " + TOKEN

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self.record("POST " + self.path + " " + self.headers.get("Content-Type", "") + " " + body.decode("ascii", "replace"))
        if self.path != "/api/public/user/clients/logins":
            return self.send_json(404, {"message": "no such endpoint"})
        form = urllib.parse.parse_qs(body.decode("utf-8"), keep_blank_values=True)
        email = form.get("email", [""])[0]
        password = form.get("password", [""])[0]
        if not email and not password:
            probe = self.fixture("probe.json")
            if probe is not None:
                return self.send(200, probe)
            return self.send_json(400, {"message": "Missing credentials"})
        if email == EMAIL and password == PASSWORD:
            return self.send_json(200, {"token": TOKEN})
        return self.send_json(401, {"message": "Wrong e-mail or password"})

    def do_GET(self):
        self.record("GET " + self.path)
        path = self.path
        if path == "/updater/vexa_version.txt":
            return self.send(200, self.server.version_text.encode("utf-8"), "text/plain")
        if path.startswith("/files/"):
            name = os.path.basename(urllib.parse.unquote(path[len("/files/"):]))
            full = os.path.join(self.server.files_dir, name)
            if not os.path.isfile(full):
                return self.send(404, b"not found", "text/plain")
            with open(full, "rb") as f:
                data = f.read()
            kind = "text/html" if name.endswith(".html") else "application/octet-stream"
            # Side files change how a file is served: its status, a transfer cut after some bytes,
            # or one that stalls after some bytes for a while before the rest.
            status = self.fixture(name + ".status")
            cut = self.fixture(name + ".cut")
            stall = self.fixture(name + ".stall")
            if cut is not None or stall is not None:
                first = int(cut if cut is not None else stall)
                self.send_response(int(status) if status else 200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                if cut is not None:
                    self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(data[:first])
                self.wfile.flush()
                if cut is not None:
                    self.close_connection = True
                    return None
                try:
                    for _ in range(100):
                        time.sleep(0.1)
                        self.wfile.write(b"")
                    self.wfile.write(data[first:])
                except OSError:
                    pass
                return None
            return self.send(int(status) if status else 200, data, kind)
        if not self.authorised():
            return self.send_json(401, {"message": "Unauthorised"})
        if path == "/api/model/models":
            models = self.fixture("models.json")
            if models is not None:
                status = self.fixture("models.status")
                return self.send(int(status) if status else 200, models)
            return self.send_json(200, [{"barcode": "123", "patient": "Anna"}, {"barcode": "456", "patient": "Jan"}])
        if path == "/api/users/info":
            info = self.fixture("userinfo.json")
            if info is not None:
                return self.send(200, info)
            return self.send_json(200, {"id": 42, "email": EMAIL})
        prefix = "/api/model/models/"
        if path.startswith(prefix) and path.endswith("/download"):
            code = path[len(prefix):-len("/download")]
            if code == "123":
                return self.send(200, model_bytes(300000), "application/octet-stream")
            served = self.fixture("model-" + os.path.basename(code) + ".bin") if code.isdigit() else None
            if served is not None:
                return self.send(200, served, "application/octet-stream")
            if code == "500":
                return self.send(500, b"partial model bytes", "application/octet-stream")
            return self.send_json(404, {"message": "unknown model"})
        return self.send_json(404, {"message": "no such endpoint"})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--plain", action="store_true", help="plain HTTP, no certificate")
    parser.add_argument("--record", required=True)
    parser.add_argument("--files", default=".")
    parser.add_argument("--version-text", default="")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.record_dir = args.record
    server.files_dir = args.files
    server.version_text = args.version_text.replace("\\n", "\n")
    if not args.plain:
        if not args.cert or not args.key:
            parser.error("--cert and --key are needed without --plain")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
