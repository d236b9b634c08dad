#!/usr/bin/env python3
"""Loopback FTP server for the tests: serves one folder to one account and prints its port."""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def counting_handler(path):
    """A handler class that records in path the most control connections open at once."""
    state = {"open": 0, "most": 0}

    class CountingHandler(FTPHandler):
        counted = False

        def on_connect(self):
            self.counted = True
            state["open"] += 1
            if state["open"] > state["most"]:
                state["most"] = state["open"]
                with open(path, "w") as f:
                    f.write(str(state["most"]))

        def end_session(self):
            if self.counted:
                self.counted = False
                state["open"] -= 1

        def ftp_QUIT(self, line):
            # The client's session ends with its QUIT; the socket may close a loop turn later.
            self.end_session()
            return FTPHandler.ftp_QUIT(self, line)

        def close(self):
            self.end_session()
            FTPHandler.close(self)

    return CountingHandler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--sessions", help="file that receives the most sessions open at once")
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    if args.sessions:
        handler = counting_handler(args.sessions)
    handler.authorizer = authorizer
    handler.banner = "test server ready"
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.address[1], flush=True)
    # The test closes stdin or kills us; either way we go.
    server.serve_forever(timeout=0.2, handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
