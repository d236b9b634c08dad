#!/usr/bin/env python3
"""Loopback SMTP server over TLS for the tests. Each message is stored raw, with its decoded text
and attachments, in the output folder; AUTH attempts are recorded."""
import argparse
import asyncio
import email
import email.policy
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Store:
    def __init__(self, out, delays):
        self.out = out
        self.count = 0
        self.delays = delays

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        number = self.count
        # A slow recipient's mail is stored and confirmed only after its delay.
        delay = max((self.delays.get(to, 0.0) for to in envelope.rcpt_tos), default=0.0)
        if delay > 0:
            await asyncio.sleep(delay)
        # Written under a working name and renamed at the end: a test that sees the folder sees
        # every file of the mail complete.
        final = os.path.join(self.out, "mail%d" % number)
        folder = final + ".part"
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "raw.eml"), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(os.path.join(folder, "envelope.txt"), "w", encoding="utf-8") as f:
            f.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        with open(os.path.join(folder, "subject.txt"), "w", encoding="utf-8") as f:
            f.write(str(message["subject"]))
        n = 0
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_content_disposition() == "attachment":
                n += 1
                with open(os.path.join(folder, "attachment%d.bin" % n), "wb") as f:
                    f.write(part.get_payload(decode=True))
                with open(os.path.join(folder, "attachment%d.name" % n), "w", encoding="utf-8") as f:
                    f.write(part.get_filename() or "")
            elif part.get_content_type() == "text/plain":
                with open(os.path.join(folder, "body.txt"), "wb") as f:
                    f.write(part.get_content().encode("utf-8"))
        os.rename(folder, final)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--delay", action="append", default=[],
                        help="RECIPIENT=SECONDS: answer that recipient's mail late")
    args = parser.parse_args()
    delays = {}
    for item in args.delay:
        recipient, seconds = item.rsplit("=", 1)
        delays[recipient] = float(seconds)

    def authenticate(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(args.out, "auth.log"), "a", encoding="utf-8") as f:
            f.write(mechanism + " " + auth_data.login.decode("utf-8", "replace") + "\n")
        ok = auth_data.login.decode() == args.user and auth_data.password.decode() == args.password
        return AuthResult(success=ok, handled=False)

    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    controller = Controller(Store(args.out, delays), hostname="127.0.0.1", port=port, ssl_context=context,
                            authenticator=authenticate, auth_required=True, auth_require_tls=False)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        while True:
            time.sleep(1)
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
