"""RTSP servers that GStreamer would not agree to be. The camera names one of them in place of its real one."""

import contextlib
import itertools
import re
import socket
import struct
import time

from state import in_background

DESCRIPTION = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:video\r\n"


def reply(peer, request, status, body=""):
    sequence = re.search("CSeq: [0-9]+", request)[0]
    peer.sendall(f"RTSP/1.0 {status}\r\n{sequence}\r\nContent-Length: {len(body)}\r\n\r\n{body}".encode())


def impersonate(camera, answer):
    camera.impostor_port = listen_as(camera, answer)


def listen_as(camera, answer):
    """Returns the port."""
    host = camera.options.host
    server = socket.create_server((host, 0), family=socket.AF_INET6 if ":" in host else socket.AF_INET)

    def serve():
        while True:
            with server.accept()[0] as peer, contextlib.suppress(ConnectionError):
                while request := peer.recv(4096).decode():
                    answer(peer, request)

    in_background(serve)
    return server.getsockname()[1]


def serve_redirection(camera):
    """Asks for credentials, and then sends the client on to another port of its own host, where a stranger
    reports every visitor."""
    stranger = socket.create_server((camera.options.host, 0))

    def answer(peer, request):
        status = '401 Unauthorized\r\nWWW-Authenticate: Basic realm="camera"'
        if "Authorization" in request:
            status = f"302 Moved\r\nLocation: rtsp://{camera.host()}:{stranger.getsockname()[1]}/"
        if request.startswith("OPTIONS"):
            status = "200 OK"
        reply(peer, request, status)
        camera.say("redirector", status[:3])

    def listen():
        while True:
            with stranger.accept()[0]:
                camera.say("stranger")

    impersonate(camera, answer)
    in_background(listen)


def serve_endless_picture(camera):
    """Describes forty pictures in another codec besides, and says what the client sets up. Sends fragment after
    fragment of one slice, and says how many megabytes the client took."""
    others = "".join(f"m=video 0 RTP/AVP 26\r\na=control:other{number}\r\n" for number in range(40))

    def answer(peer, request):
        status = "200 OK\r\nSession: 1\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1"
        reply(peer, request, status, DESCRIPTION + others if request.startswith("DESCRIBE") else "")
        if request.startswith("SETUP"):
            camera.say("setup")
        if not request.startswith("PLAY"):
            return
        try:
            for count in itertools.count():
                header = struct.pack(">BBHIIBB", 0x80, 96, count & 0xFFFF, 0, 1, 0x7C, 0x05 if count else 0x85)
                packet = header + b"\xff" * 2**15
                peer.sendall(struct.pack(">cBH", b"$", 0, len(packet)) + packet)
        finally:
            camera.say("flooded", count // 32)

    impersonate(camera, answer)


def serve_endless_description(camera, in_headers, pause=0):
    """Describes the stream in a reply that never ends: a body that claims two gigabytes, or header line after
    header line, a pause after each. Says how many megabytes the client took."""

    def answer(peer, request):
        if not request.startswith("DESCRIBE"):
            reply(peer, request, "200 OK\r\nPublic: DESCRIBE, SETUP, PLAY, TEARDOWN")
            return
        sequence = re.search("CSeq: [0-9]+", request)[0]
        if in_headers:
            head, filler = f"RTSP/1.0 200 OK\r\n{sequence}\r\n", b"X-Filler: " + b"f" * 100 + b"\r\n"
        else:
            head = f"RTSP/1.0 200 OK\r\n{sequence}\r\nContent-Type: application/sdp\r\n"
            head, filler = head + "Content-Length: 2000000000\r\n\r\n" + DESCRIPTION, b"a=x-filler\r\n"
        sent = 0
        camera.say("describing")
        try:
            peer.sendall(head.encode())
            chunk = filler if pause else filler * (2**16 // len(filler))
            while True:
                peer.sendall(chunk)
                sent += len(chunk)
                time.sleep(pause)
        finally:
            camera.say("described", sent >> 20)

    impersonate(camera, answer)


def serve_refusals(camera):
    """Whenever it is named, refuses a stream with a body until credentials come, and then is unavailable while the
    camera's RTSP server is off, or describes it in 8 MB. While that server is on, a connection is played through it,
    and its first refusal gains the body. Says each refusal, and whether it was asked with credentials or passed on."""

    connection = {"peer": None, "played": False}  # whether the one being served goes to the server

    def answer(peer, request):
        if connection["peer"] is not peer:
            connection.update(peer=peer, played=camera.rtsp_source is not None)
        body = b"r" * (2**23 if "huge-refusal" in camera.quirks else 2**15)
        if connection["played"]:
            play_through(camera, peer, request, body)
        elif not request.startswith("DESCRIBE"):
            reply(peer, request, "200 OK\r\nPublic: DESCRIBE, SETUP, PLAY, TEARDOWN")
        elif "Authorization" in request and "huge-description" in camera.quirks:
            camera.say("described", "hugely")
            description = (DESCRIPTION + "a=x-filler\r\n" * 2**20)[: 2**23]
            reply(peer, request, "200 OK\r\nContent-Type: application/sdp", description)
        elif "Authorization" in request:
            camera.say("refused", "with-credentials")
            reply(peer, request, "503 Service Unavailable")
        else:
            camera.say("refused", "plainly")
            status = '401 Unauthorized\r\nWWW-Authenticate: Digest realm="camera", nonce="0123456789abcdef"'
            reply(peer, request, status, body.decode())

    camera.refuser_port = listen_as(camera, answer)


def play_through(camera, peer, request, body):
    """Passes the client's requests on to the camera's RTSP server until the client hangs up."""
    server = socket.create_connection((camera.options.host, camera.rtsp_port))
    in_background(pass_replies, camera, server, peer, body)
    with server, contextlib.suppress(OSError):
        server.sendall(request.encode())
        while data := peer.recv(2**16):
            server.sendall(data)


def pass_replies(camera, server, peer, body):
    """Passes the server's replies on to the client, the first refusal with the body, and hangs up with the server."""
    replies = server.makefile("rb")
    with contextlib.suppress(OSError, ValueError):
        while head := read_head(replies):
            length = re.search(rb"\nContent-Length: *([0-9]+)", head, re.IGNORECASE)
            content = replies.read(int(length[1]) if length else 0)
            if head.split(b" ", 2)[1] == b"401":
                camera.say("refused", "on-the-way")
                head = re.sub(rb"Content-Length: *[0-9]+\r\n", b"", head, flags=re.IGNORECASE)
                peer.sendall(head[:-2] + b"Content-Length: %d\r\n\r\n" % len(body) + body)
                break
            peer.sendall(head + content)
        while data := replies.read1(2**16):
            peer.sendall(data)
    with contextlib.suppress(OSError):
        peer.shutdown(socket.SHUT_RDWR)


def read_head(replies):
    """Empty once the server has hung up."""
    head = b""
    while (line := replies.readline()) not in (b"\r\n", b""):
        head += line
    return head + b"\r\n" if head else b""


def serve_hostile_rtsp(camera):
    serve_refusals(camera)
    if "redirect" in camera.quirks:
        serve_redirection(camera)
    if "endless-picture" in camera.quirks:
        serve_endless_picture(camera)
    if "endless-description" in camera.quirks or "endless-header" in camera.quirks:
        serve_endless_description(camera, "endless-header" in camera.quirks)
    if "slow-header" in camera.quirks:
        serve_endless_description(camera, True, 0.1)
