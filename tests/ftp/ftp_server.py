#!/usr/bin/env python3
"""Loopback FTP server for the tests: serves one folder to one account and prints its port."""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def counting_handler(base, path):
    """A handler class that records in path the most control connections open at once."""
    state = {"open": 0, "most": 0}

    class CountingHandler(base):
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
            return base.ftp_QUIT(self, line)

        def close(self):
            self.end_session()
            base.close(self)

    return CountingHandler


def holding_handler(base, word, seconds, mark):
    """A handler class that holds the first listing, download or rename whose server path holds word
    for the given seconds (other sessions go on meanwhile) and writes mark when it starts holding."""
    state = {"held": False}

    class HoldingHandler(base):
        def process_command(self, cmd, *args, **kwargs):
            path = args[0] if args and isinstance(args[0], str) else ""
            if not state["held"] and cmd in ("LIST", "MLSD", "NLST", "RETR", "RNFR") and word in path:
                state["held"] = True
                with open(mark, "w") as f:
                    f.write(cmd)
                self.ioloop.call_later(seconds, base.process_command, self, cmd, *args, **kwargs)
                return
            base.process_command(self, cmd, *args, **kwargs)

    return HoldingHandler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--sessions", help="file that receives the most sessions open at once")
    parser.add_argument("--hold", nargs=3, metavar=("WORD", "SECONDS", "MARK"),
                        help="hold the first command on a path holding WORD; MARK is written then")
    parser.add_argument("--cert", help="PEM certificate: TLS is then required on both connections")
    parser.add_argument("--key", help="PEM key of the certificate")
    parser.add_argument("--slow-data", type=float, default=0, metavar="SECONDS",
                        help="read nothing on a TLS data connection for SECONDS after answering its "
                        "client hello, so its session ticket goes out after the client's last bytes")
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    if args.cert:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class HandshakingDataHandler(TLS_DTPHandler):
            # Clients such as curl start the data connection's handshake before the transfer
            # command; pyftpdlib would take those early bytes for a hang-up and close it.
            def readable(self):
                if self._ssl_accepting:
                    return True
                return super().readable()

            held = False
            holding = False
            held_events = 0

            def handle_read_event(self):
                super().handle_read_event()
                # Held once the client hello is answered: the handshake's end, and so the session
                # ticket, waits.
                if args.slow_data and not self.held and self._ssl_accepting and not self._closed:
                    self.held = self.holding = True
                    self.held_events = self._current_io_events
                    self.ioloop.unregister(self._fileno)
                    self.ioloop.call_later(args.slow_data, self.release)

            def release(self):
                self.holding = False
                if not self._closed:
                    self.modify_ioloop_events(self.held_events)

            def modify_ioloop_events(self, events, logdebug=False):
                # Asked for while held (the transfer command enables reading): applied at release.
                if self.holding:
                    self.held_events = events
                    return
                super().modify_ioloop_events(events, logdebug)

        class RequiredTlsHandler(TLS_FTPHandler):
            dtp_handler = HandshakingDataHandler
            certfile = args.cert
            keyfile = args.key
            tls_control_required = True
            tls_data_required = True

        handler = RequiredTlsHandler
    if args.sessions:
        handler = counting_handler(handler, args.sessions)
    if args.hold:
        handler = holding_handler(handler, args.hold[0], float(args.hold[1]), args.hold[2])
    handler.authorizer = authorizer
    handler.banner = "test server ready"
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.address[1], flush=True)
    # The test closes stdin or kills us; either way we go.
    server.serve_forever(timeout=0.2, handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
