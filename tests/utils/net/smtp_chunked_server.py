#!/usr/bin/env python3
"""Scripted SMTP-over-TLS server for one client: it sends each multi-line reply in two packets with
a pause between them and records whether the client spoke before the reply was complete."""
import argparse
import os
import select
import socket
import ssl
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    raw, _ = listener.accept()
    conn = context.wrap_socket(raw, server_side=True)
    conn.settimeout(20)
    reader = conn.makefile("rb")
    log = []

    def send(data):
        conn.sendall(data)

    def split_reply(first, rest):
        send(first)
        # Anything the client sends now answers a reply it has not seen whole.
        ready, _, _ = select.select([conn], [], [], 0.5)
        log.append("early" if ready or conn.pending() else "waited")
        send(rest)

    send(b"220 scripted\r\n")
    for _ in range(2):
        reader.readline()
        split_reply(b"250-scripted\r\n250-AUTH LOGIN\r\n", b"250 HELP\r\n")
    reader.readline()
    send(b"334 VXNlcm5hbWU6\r\n")
    reader.readline()
    send(b"334 UGFzc3dvcmQ6\r\n")
    reader.readline()
    send(b"235 ok\r\n")
    reader.readline()
    send(b"250 sender ok\r\n")
    reader.readline()
    send(b"250 recipient ok\r\n")
    reader.readline()
    send(b"354 go ahead\r\n")
    while reader.readline() not in (b".\r\n", b""):
        pass
    split_reply(b"250-queued\r\n", b"250 as 1\r\n")
    reader.readline()
    send(b"221 bye\r\n")
    with open(os.path.join(args.out, "chunks.log"), "w") as f:
        f.write("\n".join(log) + "\n")
    conn.close()


if __name__ == "__main__":
    sys.exit(main())
